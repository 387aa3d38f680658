#include "core/disk_stop.h"
#include "core/document_baseline.h"
#include "core/program_files.h"
#include "core/run_observer.h"
#include "files/document_format.h"
#include "files/document_lines.h"
#include "platform/files/folders.h"
#include "platform/files/text_file.h"
#include "platform/runtime/program_title.h"
#include "platform/runtime/user_notice.h"

void loadDocumentLines() {
    // Only the lines the file holds are taken as they are; past its end readLine gives
    // empty lines, which store 0, FALSE and empty texts.
    for (int n = 1; n <= documentLines; ++n) {
        const std::string line = readLine(documentFile);
        if (const int error = ioResult(); error != 0) stopOnDiskError(error);
        // The check has passed, but the file may have changed since: a line that is not
        // good for its type counts as missing, so that nothing the check would refuse is
        // loaded and then written into the next file.
        const bool good = isGoodLine(lineSchema[static_cast<std::size_t>(n - 1)], line);
        storeDocumentLine(n, good ? std::string_view(line) : std::string_view());
    }
}

bool openDocumentFile(const std::string& fileName) {
    assignFile(documentFile, fileName);
    resetFile(documentFile);
    if (const int result = ioResult(); result != 0) {
        if (result != dosError::fileNotFound) return false;
        // DOS names were blind to case, and documents copied from DOS keep capitals: the
        // one file that matches the name ignoring case is the one meant. Two or more are
        // left to the user, as a missing file.
        const std::optional<std::string> match = onlyFileNamedIgnoringCase(fileName);
        if (!match) return false;
        assignFile(documentFile, *match);
        resetFile(documentFile);
        if (ioResult() != 0) return false;
    }
    // A save in place that was stopped left the document as it was before it beside the
    // file; the user hears of it outside the screen, which shows the file as it is.
    if (const std::string recovery = recoveryFileOf(documentFile.name); !recovery.empty())
        noticeUser(programTitle() + ": " + documentFile.name +
                       ": the document as it was before an interrupted save is in " + recovery,
                   "Dokument " + documentFile.name +
                       ", jak byl pred prerusenym ulozenim, je v souboru " + recovery + ".");
    return true;
}

int checkAndLoadDocument() {
    checkDocumentFile();
    closeFile(documentFile);
    ioResult();
    if (RunObserver* observer = runObserver()) observer->documentChecked();
    // The file is read a second time from its start; whatever it holds by then is
    // what is loaded.
    resetFile(documentFile);
    if (const int error = ioResult(); error != 0) return error;
    loadDocumentLines();
    closeFile(documentFile);
    ioResult();
    markDocumentKept();
    return 0;
}
