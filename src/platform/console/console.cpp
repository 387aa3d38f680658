#include "platform/console/console.h"

#include <algorithm>

#include "platform/console/console_echo.h"
#include "platform/runtime/run_state.h"

namespace {

// The rows are kept as a ring: `topRow` is the index in model.cells of screen row 1, so
// that a scroll, which every reported line of a long list makes, blanks one row instead
// of moving all of them. consoleModel() puts the rows back in screen order.
ConsoleModel model;
std::size_t topRow = 0;
const RunStateEntry consoleEntry([] { resetConsole(); });

ConsoleCell blankCell() {
    ConsoleCell cell;
    cell.colour = static_cast<std::uint8_t>(model.colour);
    cell.background = static_cast<std::uint8_t>(model.background);
    return cell;
}

std::array<ConsoleCell, consoleColumns>& screenRow(int row) {
    return model.cells[(topRow + static_cast<std::size_t>(row - 1)) % consoleRows];
}

// The cursor goes to the start of the next row; at the bottom the rows move up and a
// blank row in the current colours comes in.
void nextLine() {
    model.column = 1;
    if (model.row < consoleRows) {
        ++model.row;
    } else {
        model.cells[topRow].fill(blankCell());
        topRow = (topRow + 1) % consoleRows;
    }
    consoleEcho::newLine();
}

}  // namespace

void TextColor(int colour) {
    // Any value above 15 blinks, as c + 128 is meant to.
    const unsigned bits = static_cast<unsigned>(colour);
    model.colour = static_cast<int>((bits & 15u) | ((bits & 0xF0u) != 0 ? 128u : 0u));
}

void TextBackground(int colour) {
    model.background = static_cast<int>(static_cast<unsigned>(colour) & 7u);
}

void ClrScr() {
    // Text after the clear starts at the start of a line on the terminal too.
    if (model.column != 1) consoleEcho::newLine();
    for (auto& row : model.cells) row.fill(blankCell());
    topRow = 0;
    model.column = 1;
    model.row = 1;
    consoleEcho::clearScreen();
}

void GotoXY(int column, int row) {
    // A position off the screen is ignored, as the text console always did.
    if (column < 1 || column > consoleColumns || row < 1 || row > consoleRows) return;
    consoleEcho::moveCursor(model.column, model.row, column, row);
    model.column = column;
    model.row = row;
}

int WhereX() { return model.column; }

int WhereY() { return model.row; }

void consoleWrite(std::string_view text) {
    // A row at a time: the characters up to the row's end, then the line break that
    // writing into the last column makes.
    while (!text.empty()) {
        const auto room = static_cast<std::size_t>(consoleColumns - model.column + 1);
        const std::string_view part = text.substr(0, room);
        text.remove_prefix(part.size());
        ConsoleCell* cell = screenRow(model.row).data() + (model.column - 1);
        for (const char c : part) {
            cell->character = c;
            cell->colour = static_cast<std::uint8_t>(model.colour);
            cell->background = static_cast<std::uint8_t>(model.background);
            ++cell;
            consoleEcho::character(static_cast<unsigned char>(c), model.colour, model.background);
        }
        if (part.size() < room)
            model.column += static_cast<int>(part.size());
        else
            nextLine();
    }
}

void consoleWriteLine(std::string_view text) {
    consoleWrite(text);
    nextLine();
}

std::string ConsoleModel::rowText(int r) const {
    if (r < 1 || r > consoleRows) return {};
    std::string text;
    for (const ConsoleCell& cell : cells[static_cast<std::size_t>(r - 1)])
        text.push_back(cell.character);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

const ConsoleModel& consoleModel() {
    std::rotate(model.cells.begin(), model.cells.begin() + static_cast<std::ptrdiff_t>(topRow),
                model.cells.end());
    topRow = 0;
    return model;
}

void resetConsole() {
    model = ConsoleModel{};
    topRow = 0;
    consoleEcho::reset();
}

void setConsoleEcho(bool echo) { consoleEcho::setEnabled(echo); }
