#include "reliability/document_roundtrip.h"

#include <filesystem>

#include "platform/backends/script/script_backend.h"
#include "reliability/run_checks.h"
#include "support/scripted_run.h"

namespace {

using namespace scriptKey;

// The title key, then "Otevrit" on the start page: the file-name prompt.
const std::string openPrompt = "x" + right + enter;
// On the document page, after "Vytvorit": two keys, one for a formula message should
// there be one and one for the chart (a blank does nothing on the page).
const std::string saveAs = home + right + enter;

std::string describe(const ScriptedRun& run) {
    if (run.scriptEnded) return "";
    std::string text = "the program ended with exit code " + std::to_string(run.exitCode);
    for (int row = 1; row <= consoleRows; ++row)
        if (!run.console.rowText(row).empty()) text += " | " + run.console.rowText(row);
    return text;
}

}  // namespace

std::vector<std::string> defaultDocumentLines() {
    std::vector<std::string> lines;
    const std::string bytes = fileBytes(exampleDocument("default.tov"));
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

std::string documentBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string openDrawSaveReopen(const std::string& name) {
    std::filesystem::remove("neu.tov");
    std::filesystem::remove("neu2.tov");
    const std::string toChart = openPrompt + name + enter + end + enter;
    const ScriptedRun first = runScripted(toChart + " " + " " + saveAs + "neu" + enter + " ");
    if (const std::string failure = describe(first); !failure.empty())
        return "first run: " + failure;
    // The key after "Vytvorit" is read on the chart (or on a formula message), which must
    // not be the document page it was chosen on.
    const std::vector<Surface>& shots = first.snapshots;
    if (shots.size() <= toChart.size()) return "too few screens";
    if (shots[toChart.size()].pixels == shots[toChart.size() - 1].pixels)
        return "no chart was drawn";
    if (!std::filesystem::exists("neu.tov")) return "neu.tov was not saved";
    const ScriptedRun second =
        runScripted(openPrompt + "neu" + enter + saveAs + "neu2" + enter + " ");
    if (const std::string failure = describe(second); !failure.empty())
        return "reopening: " + failure;
    if (fileBytes("neu2.tov") != fileBytes("neu.tov")) return "neu.tov reopened differently";
    return {};
}
