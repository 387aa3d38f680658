/*
 * Judges a finished run from its exit state and console, and reads and writes the folders and raw
 * files that the fault tests compare before and after.
 */
#include "reliability/run_checks.h"

#include <fstream>
#include <iterator>

std::string endedWithDiskError(const ScriptedRun& run, int exitCode) {
    if (run.scriptEnded) return "the program still waited for keys";
    if (run.exitCode != exitCode)
        return "exit code " + std::to_string(run.exitCode) + ", not " + std::to_string(exitCode);
    // Starts at 2 because the row above is read too; the first row holding the message decides the
    // result.
    for (int row = 2; row <= consoleRows; ++row) {
        if (run.console.rowText(row) != "Chyba I/O diskovych operaci !!!") continue;
        if (!run.console.rowText(row - 1).empty()) return "no empty line before the message";
        // rowText counts rows from 1 but cells from 0, so a message on row 5 has its first letter
        // in cells[4][0].
        if (run.console.cells[static_cast<std::size_t>(row - 1)][0].colour != 4)
            return "the message is not red";
        if (run.console.colour != 7) return "the text colour is not light grey at the end";
        return {};
    }
    return "no disk error message on the console";
}

std::set<std::string> entriesOf(const std::filesystem::path& folder) {
    // A set makes two listings comparable whatever order the folder yields.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string fileBytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::filesystem::path exampleDocument(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples" / name;
}
