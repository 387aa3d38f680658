#include "core/disk_stop.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "core/run_observer.h"
#include "files/document_commands.h"
#include "files/document_format.h"
#include "files/file_messages.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

void openDocument() {
    if (!enteredOnSlot(1)) return;
    bool opened = false;
    for (;;) {
        const std::string name = promptFileName();
        if (name.empty()) break;
        const std::string fileName = name + ".tov";
        menu.selected = 0;
        assignFile(documentFile, fileName);
        resetFile(documentFile);
        if (ioResult() == 0) {
            opened = true;
            break;
        }
        menu.selected = 1;
        showFileMessage(12, fileMessage(fileName, " neexistuje!"));
        ReadKey();
    }
    settextjustify(1, 1);
    if (!opened) {
        cleardevice();
        return;
    }
    checkDocumentFile();
    closeFile(documentFile);
    ioResult();
    if (RunObserver* observer = runObserver()) observer->documentChecked();
    // The file is read a second time from its start; whatever it holds by then is
    // what is loaded, and a file that has gone ends the program with the I/O error.
    resetFile(documentFile);
    if (const int error = ioResult(); error != 0) stopOnDiskError(error);
    loadDocumentLines();
    closeFile(documentFile);
    ioResult();
}
