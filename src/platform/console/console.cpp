#include "platform/console/console.h"

#include <algorithm>

#include "platform/console/console_echo.h"
#include "platform/runtime/run_state.h"

namespace {

ConsoleModel model;
const RunStateEntry consoleEntry([] { resetConsole(); });

ConsoleCell blankCell() {
    ConsoleCell cell;
    cell.colour = static_cast<std::uint8_t>(model.colour);
    cell.background = static_cast<std::uint8_t>(model.background);
    return cell;
}

// The cursor goes to the start of the next row; at the bottom the rows move up and a
// blank row in the current colours comes in.
void nextLine() {
    model.column = 1;
    if (model.row < consoleRows) {
        ++model.row;
    } else {
        // A move, not a rotation: the top row is dropped anyway.
        std::copy(model.cells.begin() + 1, model.cells.end(), model.cells.begin());
        model.cells.back().fill(blankCell());
    }
    consoleEcho::newLine();
}

void putCharacter(char c) {
    ConsoleCell& cell = model.cells[static_cast<std::size_t>(model.row - 1)]
                                   [static_cast<std::size_t>(model.column - 1)];
    cell.character = c;
    cell.colour = static_cast<std::uint8_t>(model.colour);
    cell.background = static_cast<std::uint8_t>(model.background);
    consoleEcho::character(static_cast<unsigned char>(c), model.colour, model.background);
    if (model.column < consoleColumns)
        ++model.column;
    else
        nextLine();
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
    for (const char c : text) putCharacter(c);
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

const ConsoleModel& consoleModel() { return model; }

void resetConsole() {
    model = ConsoleModel{};
    consoleEcho::reset();
}

void setConsoleEcho(bool echo) { consoleEcho::setEnabled(echo); }
