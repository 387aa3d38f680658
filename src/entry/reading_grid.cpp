#include "entry/reading_grid.h"

#include <cstdint>
#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/number_text.h"
#include "core/setting_cycles.h"
#include "entry/scratch_file.h"
#include "entry/table_editor.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"

namespace {

constexpr int cellCount = 60;
constexpr int columns = 10;
constexpr int numberRow = 6;  // the reading value, typed in

int columnX(int curve) { return 150 + 30 * curve; }
int rowY(int row) { return 155 + 30 * row; }
int cellRow(int cell) { return (cell - 1) / columns + 1; }
int cellCurve(int cell) { return (cell - 1) % columns + 1; }

CurveSettings& curveAt(int curve) { return document.curves[static_cast<std::size_t>(curve)]; }

void filledBar(int x1, int y1, int x2, int y2, int colour) {
    setfillstyle(1, colour);
    bar(x1, y1, x2, y2);
}

void drawCell(int x, int y, bool isCursor) {
    filledBar(x - 10, y - 10, x + 10, y + 10, isCursor ? 1 : 7);
    const int border = isCursor ? 4 : 15;
    filledBar(x - 10, y - 10, x + 10, y - 10, border);
    filledBar(x - 10, y + 10, x + 10, y + 10, border);
    filledBar(x - 10, y - 10, x - 10, y + 10, border);
    filledBar(x + 10, y - 10, x + 10, y + 10, border);
}

void drawGrid(int cursor) {
    filledBar(150, 135, 488, 365, 8);
    filledBar(148, 132, 490, 135, 7);
    filledBar(148, 365, 490, 367, 7);
    filledBar(148, 135, 150, 365, 7);
    filledBar(488, 135, 490, 365, 7);
    for (int cell = 1; cell <= cellCount; ++cell)
        drawCell(columnX(cellCurve(cell)), rowY(cellRow(cell)), cell == cursor);
}

// A move of the cursor changes only the cell it leaves and the cell it enters: the rest
// of the grid stays as drawn, and the header and contents drawn over it again are the
// same.
void moveCursor(int from, int to) {
    drawCell(columnX(cellCurve(from)), rowY(cellRow(from)), false);
    drawCell(columnX(cellCurve(to)), rowY(cellRow(to)), true);
}

void drawHeader() {
    for (int j = 1; j <= columns; ++j) {
        setcolor(curveAt(j).readingOn == 1 ? 10 : 2);
        outtextxy(columnX(j), 155, formatNumber(j));
    }
}

void text(int x, int y, int colour, std::string_view s) {
    setcolor(colour);
    outtextxy(x, y, s);
}

// The text a curve's cell of setting row 1, 3, 4 or 5 shows, at its column's x; empty
// when it shows none.
struct SettingText {
    int y = 0;
    int colour = 0;
    std::string text;
};

SettingText settingText(const CurveSettings& c, int row) {
    static constexpr char directionMarks[3] = {static_cast<char>(197), static_cast<char>(193),
                                               static_cast<char>(194)};
    switch (row) {
        case 1:
            if (c.readingOn == 0) return {185, 12, "N"};
            if (c.readingOn == 1) return {185, 10, "A"};
            return {};
        case 3:
            if (c.readingDotted == 0) return {242, 6, "__"};
            if (c.readingDotted == 1) return {243, 6, ".."};
            return {};
        case 4: return {275, 8, formatNumber(c.readingTarget)};
        case 5:
            if (c.readingDirection <= 2)
                return {305, 15, std::string(1, directionMarks[c.readingDirection])};
            return {};
        default: return {};
    }
}

void drawSettingText(int x, const CurveSettings& c, int row) {
    const SettingText shown = settingText(c, row);
    if (!shown.text.empty()) text(x, shown.y, shown.colour, shown.text);
}

void drawContents() {
    for (int j = 1; j <= columns; ++j) {
        const CurveSettings& c = curveAt(j);
        const int x = columnX(j);
        drawSettingText(x, c, 1);
        filledBar(x - 6, 209, x + 6, 221, 0);
        filledBar(x - 5, 210, x + 5, 220, c.readingColour);
        for (int row : {3, 4, 5}) drawSettingText(x, c, row);
        text(x, 335, 2, "O");
        text(x, 335, 4, "X");
    }
}

// Whether what the cell shows lies within it, so that drawing the cell again wipes it
// all: the colour bar always does; a text does when the text settings in force keep its
// box inside.
bool showsWithinCell(int cell) {
    const int x = columnX(cellCurve(cell)), y = rowY(cellRow(cell));
    const SettingText shown = settingText(curveAt(cellCurve(cell)), cellRow(cell));
    if (shown.text.empty()) return true;
    const TextBox box = textbox(x, shown.y, shown.text);
    return box.left >= x - 10 && box.right <= x + 10 && box.top >= y - 10 && box.bottom <= y + 10;
}

void changeSetting(int cell) {
    CurveSettings& c = curveAt(cellCurve(cell));
    switch (cellRow(cell)) {
        case 1: toggle(c.readingOn); break;
        case 2: c.readingColour = cycleColour(c.readingColour); break;
        case 3: toggle(c.readingDotted); break;
        case 4: c.readingTarget = cycledWithin(c.readingTarget, 1, 10); break;
        case 5: c.readingDirection = cycledWithin(c.readingDirection, 0, 2); break;
        default:
            bindScratchFile();
            editNumberField(c.readingX);
            break;
    }
}

// The keys a click on `cell` gives with the cursor on `cursor`: rows first, in the
// cursor's column, then along the cell's row; Enter on the cursor's own cell.
std::string cellClickKeys(int cell, int cursor) {
    const std::string up{'\0', 'H'}, down{'\0', 'P'}, left{'\0', 'K'}, right{'\0', 'M'};
    std::string keys;
    if (cell == cursor) keys = std::string(1, keyEnter);
    for (int row = cellRow(cursor); row < cellRow(cell); ++row) keys += down;
    for (int row = cellRow(cell); row < cellRow(cursor); ++row) keys += up;
    for (int curve = cellCurve(cursor); curve < cellCurve(cell); ++curve) keys += right;
    for (int curve = cellCurve(cell); curve < cellCurve(cursor); ++curve) keys += left;
    return keys;
}

// A click on a cell moves the cursor there, and on the cursor's own cell changes its
// setting as Enter does; a right click is Esc. The keys of a cell are made only for a
// click that comes.
void offerCellKeys(int cursor) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        const int x = columnX(cellCurve(cell));
        const int y = rowY(cellRow(cell));
        offerPointerKeys(PointerArea{x - 15, y - 15, x + 14, y + 14}, PointerAction::Click,
                         cellClickKeys, cell, cursor);
    }
    offerRightClickEscape();
}

}  // namespace

void editReadings() {
    cleardevice();
    int cursor = 1;
    drawGrid(cursor);
    unsigned char code = 0;
    // Whether the header and the contents stand on the screen as the settings give them.
    // Drawn over themselves they change nothing, so after a key that changed nothing
    // (the 0 before a scan code, too) they are not drawn again.
    bool contentsShown = false;
    do {
        if (!contentsShown) {
            drawHeader();
            drawContents();
            contentsShown = true;
        }
        offerCellKeys(cursor);
        // A key without a character is 0, which does nothing, then its scan code.
        code = ReadKey();
        const int before = cursor;
        switch (code) {
            case 'K':
                if (cursor > 1) --cursor;
                break;
            case 'M':
                if (cursor < cellCount) ++cursor;
                break;
            case 'H':
                if (cursor > columns) cursor -= columns;
                break;
            case 'P':
                if (cursor <= cellCount - columns) cursor += columns;
                break;
            case keyEnter: {
                // A setting shows only in its own cell (and, on and off, in the header's
                // colour, drawn again over the same pixels); the number entry clears
                // the screen. What the cell showed is judged before the change.
                const bool onlyThisCell = cellRow(cursor) < numberRow && showsWithinCell(cursor);
                changeSetting(cursor);
                if (onlyThisCell)
                    drawCell(columnX(cellCurve(cursor)), rowY(cellRow(cursor)), true);
                else
                    drawGrid(cursor);
                contentsShown = false;
                break;
            }
            default: break;
        }
        if (cursor != before) {
            moveCursor(before, cursor);
            contentsShown = false;
        }
    } while (code != keyEscape);
    cleardevice();
}
