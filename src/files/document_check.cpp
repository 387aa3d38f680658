/*
 * Matches the open document file line by line against the schema and lists the lines that do not
 * fit. The first misfit leaves graphics mode for the text console; reading then goes on, so one
 * run reports every bad line before the program halts. If all lines fit, the screen stays
 * untouched and control returns to the caller.
 */
#include <string>

#include "core/disk_stop.h"
#include "core/program_files.h"
#include "files/document_format.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/halt.h"

namespace {

void reportBadLine(int n, std::string_view line, LineType expected) {
    TextColor(12);
    consoleWrite("Spatna polozka v souboru TOV na " + std::to_string(n) + ". radku ");
    GotoXY(44, WhereY());
    TextColor(4);
    consoleWrite("(");
    TextColor(8);
    // Cut to eight characters, the excerpt and its brackets take columns 44 to 53 at most, clear
    // of the text starting at 55.
    consoleWrite(line.substr(0, 8));
    TextColor(4);
    consoleWrite(")");
    GotoXY(55, WhereY());
    TextColor(6);
    consoleWrite("Ocekavalo se: \"");
    TextColor(15);
    consoleWrite(lineTypeWord(expected));
    TextColor(6);
    consoleWrite("\"");
    consoleWriteLine();
}

}  // namespace

void checkDocumentFile() {
    bool anyBad = false;
    // Lines after the last schema entry are neither checked nor needed, so reading
    // stops there; an empty file still counts as one empty first line.
    int n = 1;
    do {
        const std::string line = readLine(documentFile);
        if (const int error = ioResult(); error != 0) stopOnDiskError(error);
        const LineType expected = lineSchema[static_cast<std::size_t>(n - 1)];
        if (!isGoodLine(expected, line)) {
            if (!anyBad) {
                restorecrtmode();
                consoleWriteLine();
            }
            anyBad = true;
            reportBadLine(n, line, expected);
        }
        // Raised before the loop test, so the last pass has n = 470 and reads schema index 469.
        ++n;
    } while (n <= schemaLines && !endOfFile(documentFile));
    if (anyBad) {
        TextColor(7);
        TextBackground(0);
        haltProgram(2);
    }
}
