// Any bytes as a document file: the line check and, when it passes, the loading pass.
// A bad file must end with exit code 2 and nothing else; a good one must load into a
// document whose texts fit their fields and whose numbers are finite.

#include <cmath>
#include <cstdlib>

#include "files/document_format.h"
#include "fuzz_support.h"
#include "platform/console.h"
#include "platform/halt.h"
#include "platform/text_file.h"
#include "shell/document_state.h"
#include "shell/program_files.h"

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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    startHeadlessScreen("");
    resetConsole();
    writeFuzzFile("fuzz.tov", data, size);
    document = {};
    resetDocument();
    documentFile = {};
    assignFile(documentFile, "fuzz.tov");
    resetFile(documentFile);
    if (ioResult() != 0) std::abort();
    try {
        checkDocumentFile();
    } catch (const ProgramHalt& halt) {
        closeFile(documentFile);
        if (halt.exitCode != 2) std::abort();
        return 0;
    }
    closeFile(documentFile);
    resetFile(documentFile);
    if (ioResult() != 0) std::abort();
    loadDocumentLines();
    closeFile(documentFile);
    checkLoadedDocument();
    return 0;
}
