#include "files/document_format.h"
#include "files/document_lines.h"
#include "files/file_failure.h"
#include "shell/program_files.h"

void loadDocumentLines() {
    // Only the lines the file holds are taken as they are; past its end readLine gives
    // empty lines, which store 0, FALSE and empty texts.
    for (int n = 1; n <= documentLines; ++n) {
        const std::string line = readLine(documentFile);
        if (const int error = ioResult(); error != 0) stopOnFileError(error);
        storeDocumentLine(n, line);
    }
}
