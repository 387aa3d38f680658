#include "core/disk_stop.h"
#include "entry/scratch_file.h"
#include "entry/table_editor.h"

void fatalDiskError() {
    // A scratch file left behind half written would only confuse the next run.
    abandonScratchFile();
    stopOnDiskError(2);
}
