// Any bytes as a document file: the line check and the loading pass.
// - A bad file must end the check with exit code 2 and nothing else.
// - Whatever the check said, the loading pass is run too (the file may have changed
//   between the two readings), and the document it leaves must have texts that fit
//   their fields and finite numbers.
// - That document, written out, must pass the check and load back to the same
//   document: written again, it gives the same bytes.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/document_state.h"
#include "core/program_files.h"
#include "files/document_format.h"
#include "fuzz_support.h"
#include "platform/console/console.h"
#include "platform/files/text_file.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/run_state.h"

namespace {

void checkLoadedDocument() {
    const auto textFits = [](const Text40& t) { return t.length <= Text40::capacity(); };
    if (!textFits(document.chartTitle) || !textFits(document.legendXPlus) ||
        !textFits(document.legendXMinus) || !textFits(document.legendYPlus) ||
        !textFits(document.legendYMinus))
        std::abort();
    for (const CurveSettings& curve : document.curves) {
        if (!textFits(curve.formula) || !std::isfinite(curve.readingX)) std::abort();
        for (float v : curve.table.tableX)
            if (!std::isfinite(v)) std::abort();
        for (float v : curve.table.tableY)
            if (!std::isfinite(v)) std::abort();
    }
}

// Opens the file and runs the check; false when the check ended the program.
bool passesCheck(const char* name) {
    assignFile(documentFile, name);
    resetFile(documentFile);
    if (ioResult() != 0) std::abort();
    bool good = true;
    try {
        checkDocumentFile();
    } catch (const ProgramHalt& halt) {
        if (halt.exitCode != 2) std::abort();
        good = false;
    }
    closeFile(documentFile);
    (void)ioResult();
    return good;
}

void loadFrom(const char* name) {
    document = {};
    resetDocument();
    assignFile(documentFile, name);
    resetFile(documentFile);
    if (ioResult() != 0) std::abort();
    loadDocumentLines();
    closeFile(documentFile);
    if (ioResult() != 0) std::abort();
}

std::string writeTo(const char* name) {
    assignFile(documentFile, name);
    rewriteFile(documentFile);
    if (ioResult() != 0 || writeDocumentLines() != 0) std::abort();
    closeFile(documentFile);
    if (ioResult() != 0) std::abort();
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    startHeadlessScreen("");
    resetRunState();
    writeFuzzFile("fuzz.tov", data, size);
    (void)passesCheck("fuzz.tov");
    loadFrom("fuzz.tov");
    checkLoadedDocument();

    const std::string written = writeTo("copy.tov");
    if (!passesCheck("copy.tov")) std::abort();
    loadFrom("copy.tov");
    if (writeTo("copy2.tov") != written) std::abort();
    // Nothing of the run stays allocated: libFuzzer runs an input again to look for a
    // leak whenever it ends holding more allocations than it started with.
    resetRunState();
    return 0;
}
