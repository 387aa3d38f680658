#pragma once
// How the console reaches stdout: ANSI sequences for a terminal, plain text otherwise.
// The console model calls it after each change; colours are sent only when they change.

#include <string_view>

namespace consoleEcho {

void setEnabled(bool enabled);
// Forgets what was sent (a new run starts from a plain terminal).
void reset();

// The screen was cleared; the terminal is not, the lines just follow (the caller has
// begun a new line).
void clearScreen();
// The cursor moved from (fromColumn, fromRow) to (column, row) by GotoXY.
void moveCursor(int fromColumn, int fromRow, int column, int row);
// One character written at the cursor in the given colours.
void character(unsigned char code, int colour, int background);
// The cursor went to the start of the next line (line end, wrap or scroll).
void newLine();

}  // namespace consoleEcho
