#include "core/document_baseline.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "files/document_commands.h"
#include "files/document_format.h"
#include "files/file_messages.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"

namespace {

// Whether a file of that name is there. It is opened only to see that; anything but
// "not found" counts as there, so that nothing is replaced without the question.
bool documentExists(const std::string& fileName) {
    assignFile(documentFile, fileName);
    resetFile(documentFile);
    const int result = ioResult();
    if (result == 0) {
        closeFile(documentFile);
        ioResult();
        return true;
    }
    return result != 2 && result != 3;
}

unsigned char askOverwrite(const std::string& fileName) {
    showFileMessage(12, fileMessage(fileName, " jiz existuje! Prepsat (A/N)?"));
    for (;;) {
        const unsigned char key = UpCase(ReadKey());
        // A key without a character is ignored as a whole: its scan code (F7 gives
        // "A") is no answer.
        if (key == 0) {
            ReadKey();
            continue;
        }
        if (key == 'A' || key == 'N') return key;
    }
}

// Blots out the whole message line, whatever stood there (the question, when asked).
void clearMessageLine() {
    setcolor(0);
    outtextxy(20, 70, fullBlocks(54));
    outtextxy(400, 70, fullBlocks(54));
}

// Writes the document through a temporary file that replaces the target only when
// every line reached the disk, so a failed save never costs the old file. Returns the
// first I/O error, 0 on success.
int writeDocumentFile(const std::string& fileName) {
    assignFile(documentFile, fileName);
    rewriteFileSafely(documentFile);
    if (const int error = ioResult(); error != 0) return error;
    const int writeError = writeDocumentLines();
    closeFile(documentFile);
    const int closeError = ioResult();
    return writeError != 0 ? writeError : closeError;
}

}  // namespace

void saveDocument() {
    if (enteredOnSlot(1)) {
        for (;;) {
            const std::string name = promptFileName();
            if (name.empty()) break;
            const std::string fileName = name + ".tov";
            unsigned char answer = 'A';
            if (documentExists(fileName)) answer = askOverwrite(fileName);
            if (answer != 'A') continue;
            if (writeDocumentFile(fileName) != 0) {
                // The document is still all in memory: the user may try another name.
                clearMessageLine();
                showFileMessage(12, fileMessage(fileName, " nelze vytvorit!"));
                offerPointerAnyKey();
                ReadKey();
                continue;
            }
            markDocumentKept();
            clearMessageLine();
            showFileMessage(4, fileMessage(fileName, " byl ulozen!"));
            offerPointerAnyKey();
            ReadKey();
            break;
        }
    }
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    cleardevice();
}
