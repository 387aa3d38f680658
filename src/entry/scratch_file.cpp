#include "entry/scratch_file.h"

#include "core/disk_stop.h"
#include "core/program_files.h"
#include "platform/runtime/run_state.h"

namespace {

// True between a successful creation and the deletion: only then is the entry under the
// name known to be the program's own.
bool scratchFileOwned = false;
const RunStateEntry scratchFileEntry([] { scratchFileOwned = false; });

[[noreturn]] void fatalDiskError() {
    // A scratch file left behind half written would only confuse the next run.
    abandonScratchFile();
    stopOnDiskError(2);
}

void checked() {
    if (ioResult() != 0) fatalDiskError();
}

}  // namespace

void bindScratchFile() { assignFile(documentFile, scratchFileName); }

void createScratchFile() {
    rewriteFileExclusive(documentFile);
    checked();
    scratchFileOwned = true;
}

void openScratchFile() {
    resetFile(documentFile);
    checked();
}

void closeScratchFile() {
    closeFile(documentFile);
    checked();
}

void deleteScratchFile() {
    eraseFile(documentFile);
    checked();
    scratchFileOwned = false;
}

void writeScratchLine(std::string_view text) {
    writeText(documentFile, text);
    checked();
    writeLineEnd(documentFile);
    checked();
}

std::string readScratchLine() {
    std::string line = readLine(documentFile);
    checked();
    return line;
}

void skipScratchLine() {
    skipLine(documentFile);
    checked();
}

void abandonScratchFile() {
    if (documentFile.mode != TextFile::Mode::Closed) closeFile(documentFile);
    if (scratchFileOwned) {
        scratchFileOwned = false;
        eraseFile(documentFile);
    }
    (void)ioResult();
}
