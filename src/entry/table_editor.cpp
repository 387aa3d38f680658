#include "entry/table_editor.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data_number.h"
#include "core/document_state.h"
#include "core/menu_state.h"
#include "entry/scratch_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"

namespace {

constexpr int confirmRow = 11;

enum class Column { X, Y };

struct TableCursor {
    int row = 1;  // 1-10 the points, 11 the confirm row
    Column column = Column::X;
};

CurveTable& currentTable() { return document.curves[document.currentCurve].table; }

void horizontalLine(int y, int colour) {
    setfillstyle(1, colour);
    bar(100, y, 540, y);
}

void verticalLine(int x, int top, int bottom, int colour) {
    setfillstyle(1, colour);
    bar(x, top, x, bottom);
}

void drawTitle() {
    settextstyle(0, HORIZ_DIR, 2);
    setcolor(7);
    outtextxy(320, 134, "Tabulka");
    setcolor(15);
    outtextxy(319, 133, "Tabulka");
    settextstyle(0, HORIZ_DIR, 1);
}

void drawTableScreen(const TableCursor& cursor) {
    setfillstyle(1, 8);
    bar(100, 150, 539, 329);
    verticalLine(100, 150, 329, 15);
    verticalLine(540, 150, 329, 15);
    verticalLine(320, 150, 314, 15);
    for (int y : {150, 165, 315, 330}) horizontalLine(y, 15);
    for (int y = 180; y <= 300; y += 15) horizontalLine(y, 7);

    setcolor(1);
    outtextxy(319, 158, "Souradnice X[x,0]       Souradnice Y[0,y]");

    setfillstyle(1, 6);
    const int r = cursor.row;
    if (r == confirmRow)
        bar(102, 316, 538, 328);
    else if (cursor.column == Column::X)
        bar(102, 152 + 15 * r, 318, 163 + 15 * r);
    else
        bar(321, 152 + 15 * r, 538, 163 + 15 * r);

    setcolor(r == confirmRow ? 10 : 2);
    outtextxy(319, 323, ">>> Potvrdit <<<");
}

int cellColour(const TableCursor& cursor, int row, Column column, int pointCount) {
    const bool inUse = row == pointCount;
    if (cursor.row == row && cursor.column == column) return inUse ? 12 : 15;
    return inUse ? 4 : 0;
}

// The text of the value in one of the twenty lines, made anew only when the value
// changed: all twenty are written at every key.
std::string_view valueText(int line, float value) {
    struct Made {
        std::uint32_t bits = 0;
        std::string text;  // never empty once made
    };
    static std::array<Made, 2 * maxPoints> made;
    Made& kept = made[static_cast<std::size_t>(line - 1)];
    const auto bits = std::bit_cast<std::uint32_t>(value);
    if (kept.text.empty() || kept.bits != bits) kept = {bits, formatDataNumber(value)};
    return kept.text;
}

// Every value shown goes through the scratch file: all twenty written, then each cell
// read back from a fresh opening, line by line from the first to its own.
void drawTableValues(const TableCursor& cursor) {
    const CurveTable& table = currentTable();
    createScratchFile();
    for (int j = 1; j <= maxPoints; ++j)
        writeScratchLine(valueText(j, table.tableX[static_cast<std::size_t>(j)]));
    for (int j = 1; j <= maxPoints; ++j)
        writeScratchLine(valueText(maxPoints + j, table.tableY[static_cast<std::size_t>(j)]));
    closeScratchFile();

    for (Column column : {Column::X, Column::Y}) {
        for (int r = 1; r <= maxPoints; ++r) {
            const int lineNumber = column == Column::X ? r : maxPoints + r;
            openScratchFile();
            for (int n = 1; n < lineNumber; ++n) skipScratchLine();
            const std::string text = readScratchLine();
            closeScratchFile();
            setcolor(cellColour(cursor, r, column, table.pointCount));
            outtextxy(column == Column::X ? 210 : 430, 158 + 15 * r, text);
        }
    }
    deleteScratchFile();
}

float& cursorValue(const TableCursor& cursor) {
    CurveTable& table = currentTable();
    const auto point = static_cast<std::size_t>(cursor.row);
    return cursor.column == Column::X ? table.tableX[point] : table.tableY[point];
}

// A cell and the cursor, each as row * 2 + column (X 0, Y 1).
int cellNumber(int row, Column column) { return row * 2 + (column == Column::Y ? 1 : 0); }

// The keys a click on cell `cell` gives with the cursor on cell `at`: there from the
// cursor, and Enter on the cursor's own cell.
std::string cellClickKeys(int cell, int at) {
    const int r = cell / 2, row = at / 2;
    const std::string up{'\0', 'H'}, down{'\0', 'P'}, sideways{'\0', 'M'};
    std::string keys;
    if (cell == at) keys = std::string(1, keyEnter);
    if (cell % 2 != at % 2) keys += sideways;
    for (int i = row; i < r; ++i) keys += down;
    for (int i = r; i < row; ++i) keys += up;
    return keys;
}

// A click on a cell moves the cursor there, and on the cursor's own cell opens it as
// Enter does; a click on the confirm row confirms; a right click is Esc. The keys of a
// cell are made only for a click that comes.
void offerCellKeys(const TableCursor& cursor) {
    const std::string end{'\0', 'O'};
    for (int r = 1; r <= maxPoints; ++r) {
        for (Column column : {Column::X, Column::Y}) {
            const PointerArea cell = column == Column::X
                                         ? PointerArea{101, 151 + 15 * r, 319, 164 + 15 * r}
                                         : PointerArea{321, 151 + 15 * r, 539, 164 + 15 * r};
            offerPointerKeys(cell, PointerAction::Click, cellClickKeys, cellNumber(r, column),
                             cellNumber(cursor.row, cursor.column));
        }
    }
    offerPointerKeys(PointerArea{101, 316, 539, 329}, PointerAction::Click,
                     end + std::string(1, keyEnter));
    offerRightClickEscape();
}

}  // namespace

void editCurveTable() {
    cleardevice();
    drawTitle();
    bindScratchFile();
    TableCursor cursor;
    for (;;) {
        drawTableScreen(cursor);
        drawTableValues(cursor);
        offerCellKeys(cursor);
        // A key without a character is 0, which matches nothing, and then its scan code,
        // which acts like the character of that code: "P" moves down like Down.
        switch (ReadKey()) {
            case 'H':
                if (cursor.row > 1) --cursor.row;
                break;
            case 'P':
                if (cursor.row < confirmRow) ++cursor.row;
                break;
            case 'O': cursor.row = confirmRow; break;
            case 'K':
            case 'M': cursor.column = cursor.column == Column::X ? Column::Y : Column::X; break;
            case '<':
                // The confirm row is no point; there the key does nothing, so the count
                // stays within the ten points of the table.
                if (cursor.row < confirmRow)
                    currentTable().pointCount = static_cast<std::uint8_t>(cursor.row);
                break;
            case keyEnter:
                if (cursor.row == confirmRow) {
                    cleardevice();
                    return;
                }
                editNumberField(cursorValue(cursor));
                break;
            case keyEscape: cleardevice(); return;
            default: break;
        }
    }
}
