#include "platform/console/console_echo.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text/cp437.h"

namespace {

bool echoOn = false;
bool ansi = false;
bool coloursSent = false;
int sentColour = -1;
int sentBackground = -1;

// The PC's colour order (blue first) in ANSI order (red first).
constexpr int ansiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void restoreTerminalColours() {
    if (coloursSent && echoOn && ansi) {
        put("\x1b[0m");
        std::fflush(stdout);
    }
}

void sendColours(int colour, int background) {
    if (colour == sentColour && background == sentBackground) return;
    if (!coloursSent) std::atexit(restoreTerminalColours);
    coloursSent = true;
    const int foreground = colour & 15;
    std::string sequence = "\x1b[0";
    if (colour & 128) sequence += ";5";
    sequence += ";" + std::to_string((foreground < 8 ? 30 : 90) + ansiOrder[foreground & 7]);
    sequence += ";" + std::to_string(40 + ansiOrder[background & 7]) + "m";
    put(sequence);
    sentColour = colour;
    sentBackground = background;
}

// Moves relative to where the cursor stands, so that the text lands right wherever
// the terminal had its cursor and however many rows it has.
void sendMove(int fromRow, int column, int row) {
    if (row < fromRow) put("\x1b[" + std::to_string(fromRow - row) + "A");
    if (row > fromRow) put("\x1b[" + std::to_string(row - fromRow) + "B");
    put("\x1b[" + std::to_string(column) + "G");
}

void putCode(unsigned char code) {
    std::string bytes;
    appendUtf8(bytes, cp437ToUnicode(code));
    put(bytes);
}

}  // namespace

namespace consoleEcho {

void setEnabled(bool enabled) {
    echoOn = enabled;
    // A reader of standard output that has gone must not end the program: the echo is a
    // copy of what the screen shows, and a picture written there reports the failed write.
    if (enabled) std::signal(SIGPIPE, SIG_IGN);
    ansi = enabled && isatty(STDOUT_FILENO) == 1;
}

void reset() {
    sentColour = -1;
    sentBackground = -1;
}

void clearScreen() {
    // The terminal is the user's: what it shows stays, and the text goes on below it.
}

void moveCursor(int fromColumn, int fromRow, int column, int row) {
    if (!echoOn) return;
    if (ansi) {
        sendMove(fromRow, column, row);
        return;
    }
    // Plain text cannot go back: a later column on the same row is reached with blanks,
    // another row with line ends.
    if (row == fromRow) {
        if (column > fromColumn)
            put(std::string(static_cast<std::size_t>(column - fromColumn), ' '));
        return;
    }
    put(std::string(row > fromRow ? static_cast<std::size_t>(row - fromRow) : 1u, '\n'));
    put(std::string(static_cast<std::size_t>(column - 1), ' '));
}

void character(unsigned char code, int colour, int background) {
    if (!echoOn) return;
    if (ansi) sendColours(colour, background);
    putCode(code);
}

void newLine() {
    if (!echoOn) return;
    // A terminal may stand in raw mode, so the carriage return is sent too; a file gets
    // plain line ends.
    put(ansi ? "\r\n" : "\n");
    std::fflush(stdout);
}

}  // namespace consoleEcho
