#include "entry/scratch_file.h"
#include "entry/table_editor.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/halt.h"

void fatalDiskError() {
    // A scratch file left behind half written would only confuse the next run.
    abandonScratchFile();
    closegraph();
    TextColor(4);
    consoleWriteLine();
    consoleWriteLine("Chyba I/O diskovych operaci !!!");
    TextColor(7);
    haltProgram(2);
}
