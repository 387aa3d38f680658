#include "menu/help.h"

#include "core/menu_state.h"
#include "menu/help_line.h"
#include "platform/files/text_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"
#include "platform/runtime/program_location.h"
#include "platform/runtime/run_state.h"

std::string helpFileName;
namespace {
const RunStateEntry helpFileNameEntry([] { helpFileName.clear(); });
}  // namespace

namespace {

constexpr int windowLeft = 40;
constexpr int windowRight = 600;
constexpr int windowTop = 160;
constexpr int firstTextRow = 172;
constexpr int rowPitch = 9;
constexpr int windowColour = 6;
constexpr int borderColour = 15;
// The bottom border stands 12 rows below the last text row; with 33 lines it is at
// row 472, and a 34th line would push it off the screen, so longer records are cut.
constexpr int maxRecordLines = 33;

// Closes the help file however the window is left, also when the run is cut short
// while the window waits for its key.
struct OpenHelpFile {
    TextFile file;
    ~OpenHelpFile() {
        if (file.mode != TextFile::Mode::Closed) {
            closeFile(file);
            ioResult();
        }
    }
};

// A line, or nothing when the file cannot be read (a directory, a device error): help
// is a convenience and never stops the program.
bool readHelpLine(TextFile& file, std::string& line) {
    line = readLine(file);
    return ioResult() == 0;
}

void brownBand(int top, int bottom) {
    setcolor(windowColour);
    setfillstyle(1, windowColour);
    bar3d(windowLeft, top, windowRight, bottom, 0, true);
}

void drawHelpText(std::string_view rawLine, int y) {
    const HelpLine line = parseHelpLine(rawLine);
    setcolor(line.shadow);
    outtextxy(49, y + 1, line.text);
    setcolor(line.colour);
    outtextxy(48, y, line.text);
}

// Opens the help file from the current directory, where a user's own file wins, and
// otherwise the one that came with the program: in the data folder of an installed
// program, or the examples a build tree links beside its executables.
bool openHelpFile(TextFile& file) {
    assignFile(file, helpFileName);
    resetFile(file);
    if (ioResult() == 0) return true;
    const std::string folder = programDirectory();
    if (folder.empty() || helpFileName.empty()) return false;
    for (const char* beside : {"/../share/tovra/", "/examples/"}) {
        assignFile(file, folder + beside + helpFileName);
        resetFile(file);
        if (ioResult() == 0) return true;
    }
    return false;
}

bool findRecord(TextFile& file, const std::string& key) {
    std::string line;
    while (!endOfFile(file)) {
        if (!readHelpLine(file, line)) return false;
        if (line == key) return true;
    }
    return false;
}

void showWindow(TextFile& file, const std::string& firstLine) {
    int y = firstTextRow;
    brownBand(y - 12, y + 8);
    setcolor(borderColour);
    line(windowLeft, windowTop, windowRight, windowTop);
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    drawHelpText(firstLine, y);

    std::string text;
    for (int shown = 1; shown < maxRecordLines; ++shown) {
        if (!readHelpLine(file, text) || text.empty()) break;
        y += rowPitch;
        brownBand(y - 4, y + 4);
        drawHelpText(text, y);
    }

    brownBand(y + 5, y + 10);
    setcolor(borderColour);
    line(windowLeft, y + 12, windowRight, y + 12);
    line(windowLeft, windowTop, windowLeft, y + 12);
    line(windowRight, windowTop, windowRight, y + 12);

    // The whole key closes the window: a two-part key leaves no scan code behind that
    // the page would take for a key of its own (F1 would reopen the window).
    offerPointerAnyKey();
    if (ReadKey() == 0) ReadKey();
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    cleardevice();
    drawHelpKeyBox();
}

}  // namespace

std::string helpRecordKey() {
    return "[" + std::to_string(static_cast<int>(menu.page)) + "," + std::to_string(menu.selected) +
           "]";
}

void serveHelpKey() {
    drawHelpKeyBox();
    if (menu.lastKey != keyF1Code) return;

    OpenHelpFile help;
    if (!openHelpFile(help.file)) return;

    if (!findRecord(help.file, helpRecordKey())) return;
    std::string firstLine;
    if (!readHelpLine(help.file, firstLine) || firstLine.empty()) return;
    showWindow(help.file, firstLine);
}
