/*
 * Opens a document, either by a name typed at the prompt, asked again until a file opens or the
 * name is empty, or by a name handed in, tried once. Both ways then check and load the open file.
 * A file that does not open leaves the current document as it was.
 */
#include "core/disk_stop.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "files/document_commands.h"
#include "files/document_format.h"
#include "files/file_messages.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"

namespace {

void reportMissing(const std::string& fileName) {
    showFileMessage(12, fileMessage(fileName, " neexistuje!"));
    offerPointerAnyKey();
    ReadKey();
}

// A file that has gone between the check and the loading pass ends the program with
// the I/O error.
void checkAndLoadOrStop() {
    if (const int error = checkAndLoadDocument(); error != 0) stopOnDiskError(error);
}

}  // namespace

void openDocument() {
    if (!enteredOnSlot(1)) return;
    bool opened = false;
    for (;;) {
        const std::string name = promptFileName();
        if (name.empty()) break;
        const std::string fileName = name + ".tov";
        // Slot 0 stays selected when the file opens; a failure selects slot 1 again before the
        // message.
        menu.selected = 0;
        if (openDocumentFile(fileName)) {
            opened = true;
            break;
        }
        menu.selected = 1;
        reportMissing(fileName);
    }
    // The prompt left the text left-aligned; this undoes it on both ways out of the loop.
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    if (!opened) {
        cleardevice();
        return;
    }
    checkAndLoadOrStop();
}

// Takes the name as given, without adding ".tov", and returns false once the user has seen the
// message.
bool openNamedDocument(const std::string& fileName) {
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    cleardevice();
    const bool opened = openDocumentFile(fileName);
    if (!opened) reportMissing(fileName);
    // This has to follow reportMissing, whose message is placed by its left edge.
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    if (!opened) {
        cleardevice();
        return false;
    }
    checkAndLoadOrStop();
    return true;
}
