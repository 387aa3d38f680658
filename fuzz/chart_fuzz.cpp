// Any bytes as a document that is checked, loaded and drawn on the headless screen.
// libFuzzer's -timeout turns a drawing that does not finish into a finding.

#include <cstdlib>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "files/document_format.h"
#include "fuzz_support.h"
#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/files/text_file.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/run_state.h"
#include "plot/draw_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    // Two keys: one for a formula message, one for the finished chart.
    startHeadlessScreen("xx");
    resetRunState();
    writeFuzzFile("chart.tov", data, size);
    resetDocument();
    assignFile(documentFile, "chart.tov");
    resetFile(documentFile);
    if (ioResult() != 0) std::abort();
    try {
        checkDocumentFile();
    } catch (const ProgramHalt& halt) {
        closeFile(documentFile);
        if (halt.exitCode != 2) std::abort();
        resetRunState();
        return 0;
    }
    closeFile(documentFile);
    resetFile(documentFile);
    loadDocumentLines();
    closeFile(documentFile);

    beginPageScreen();
    menu = {};
    menu.selected = 5;
    menu.lastKey = keyEnter;
    try {
        drawChart();
    } catch (const ScriptEnded&) {
        std::abort();  // the chart must take no more than its two keys
    }
    // Nothing of the run stays allocated: libFuzzer runs an input again to look for a
    // leak whenever it ends holding more allocations than it started with.
    resetRunState();
    return 0;
}
