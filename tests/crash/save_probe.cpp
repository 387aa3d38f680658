// One save of a document, for the kill harness (kill_every_call.sh): the default
// document with the given title, written over TARGET as "Ulozit" writes it. Exit code 0
// when the save reported success, 1 when it reported a failure.
//
//     save_probe TARGET TITLE
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/document_state.h"
#include "core/program_files.h"
#include "files/document_format.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: save_probe TARGET TITLE\n", stderr);
        return 2;
    }
    resetDocument();
    document.chartTitle.assign(argv[2]);
    // The harness counts system calls from this mark on: everything before it is the
    // program's start.
    access("@save-begins", F_OK);
    assignFile(documentFile, argv[1]);
    rewriteFileSafely(documentFile);
    if (ioResult() != 0) return 1;
    const int writeError = writeDocumentLines();
    closeFile(documentFile);
    const int closeError = ioResult();
    return writeError == 0 && closeError == 0 ? 0 : 1;
}
