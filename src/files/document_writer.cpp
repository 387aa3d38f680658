#include "core/program_files.h"
#include "files/document_format.h"
#include "files/document_lines.h"

int writeDocumentLines() {
    for (int n = 1; n <= documentLines; ++n) {
        writeText(documentFile, documentLineText(n));
        writeLineEnd(documentFile);
        // A full disk fails every write after the first; the first error says it all.
        if (const int error = ioResult(); error != 0) return error;
    }
    return 0;
}
