#pragma once
// The text console shown after graphics ends: 80 x 25 cells with colours. Written to the
// terminal with ANSI sequences when stdout is a terminal, as plain text otherwise, and
// always kept in a model that tests can read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int consoleColumns = 80;
inline constexpr int consoleRows = 25;
inline constexpr int Blink = 128;

void TextColor(int colour);       // 0-15, + 128 blinks
void TextBackground(int colour);  // 0-7
void ClrScr();
void GotoXY(int column, int row);  // 1-based
int WhereX();
int WhereY();
void consoleWrite(std::string_view text);
void consoleWriteLine(std::string_view text = {});

struct ConsoleCell {
    char character = ' ';
    std::uint8_t colour = 7;  // foreground 0-15 with 128 for blinking
    std::uint8_t background = 0;
};

struct ConsoleModel {
    std::array<std::array<ConsoleCell, consoleColumns>, consoleRows> cells{};
    int column = 1;
    int row = 1;
    int colour = 7;
    int background = 0;
    // Row r (1-based) as text, trailing blanks removed.
    std::string rowText(int r) const;
};

const ConsoleModel& consoleModel();
// Clears the model and the colours to their start (used when a run starts).
void resetConsole();
// Whether console output also goes to stdout (the programs: yes; in-process tests: no).
// Switching it on ignores SIGPIPE: a closed standard output fails writes instead.
void setConsoleEcho(bool echo);
