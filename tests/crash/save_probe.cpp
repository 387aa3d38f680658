// One save of a document, for the kill harness (kill_every_call.sh): the default
// document with the given title, written over TARGET as "Ulozit" writes it, or with the
// plain or the exclusive rewrite of a scratch file (fdopen_fails.sh). Exit code 0 when
// the save reported success, 1 when it reported a failure (the first I/O result then
// on the error output).
//
//     save_probe TARGET TITLE [plain|exclusive]
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/document_state.h"
#include "core/program_files.h"
#include "files/document_format.h"

int main(int argc, char** argv) {
    const std::string way = argc == 4 ? argv[3] : "safe";
    if ((argc != 3 && argc != 4) || (way != "safe" && way != "plain" && way != "exclusive")) {
        std::fputs("usage: save_probe TARGET TITLE [plain|exclusive]\n", stderr);
        return 2;
    }
    resetDocument();
    document.chartTitle.assign(argv[2]);
    // The harness counts system calls from this mark on: everything before it is the
    // program's start.
    access("@save-begins", F_OK);
    assignFile(documentFile, argv[1]);
    if (way == "plain") {
        rewriteFile(documentFile);
    } else if (way == "exclusive") {
        rewriteFileExclusive(documentFile);
    } else {
        rewriteFileSafely(documentFile);
    }
    if (const int error = ioResult(); error != 0) {
        std::fprintf(stderr, "I/O error %d\n", error);
        // The lines and the close on the handle that did not open must fail quietly.
        writeDocumentLines();
        closeFile(documentFile);
        return 1;
    }
    const int writeError = writeDocumentLines();
    closeFile(documentFile);
    const int closeError = ioResult();
    return writeError == 0 && closeError == 0 ? 0 : 1;
}
