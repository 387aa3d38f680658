#include "platform/console/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setConsoleEcho(false);
        resetConsole();
    }
    void TearDown() override {
        setConsoleEcho(false);
        resetConsole();
    }
    const ConsoleCell& cell(int column, int row) {
        return consoleModel()
            .cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
};

TEST_F(ConsoleTest, StartsBlankInLightGreyOnBlack) {
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
    EXPECT_EQ(cell(80, 25).character, ' ');
    EXPECT_EQ(cell(80, 25).colour, 7);
    EXPECT_EQ(cell(80, 25).background, 0);
}

TEST_F(ConsoleTest, WritesInTheCurrentColours) {
    struct Case {
        int textColour, background;
        int expectedColour, expectedBackground;
    };
    // clang-format off
    const Case cases[] = {
        {7, 0, 7, 0},
        {7 + Blink, 0, 135, 0},
        {12, 1, 12, 1},
        {4 + Blink, 9, 132, 1},  // backgrounds are 0-7 only
        {15, 7, 15, 7},
    };
    // clang-format on
    int column = 1;
    for (const Case& c : cases) {
        TextColor(c.textColour);
        TextBackground(c.background);
        consoleWrite("x");
        EXPECT_EQ(cell(column, 1).colour, c.expectedColour) << column;
        EXPECT_EQ(cell(column, 1).background, c.expectedBackground) << column;
        ++column;
    }
    EXPECT_EQ(WhereX(), column);
}

TEST_F(ConsoleTest, GotoXYPlacesTextAndIgnoresPositionsOffTheScreen) {
    consoleWrite("Spatna polozka");
    GotoXY(44, WhereY());
    consoleWrite("(");
    GotoXY(81, 1);
    GotoXY(0, 3);
    GotoXY(5, 26);
    EXPECT_EQ(WhereX(), 45);
    GotoXY(55, WhereY());
    consoleWrite("E");
    EXPECT_EQ(consoleModel().rowText(1),
              "Spatna polozka" + std::string(29, ' ') + "(" + std::string(10, ' ') + "E");
    GotoXY(3, 2);
    consoleWrite("ab");
    EXPECT_EQ(consoleModel().rowText(2), "  ab");
    EXPECT_EQ(WhereX(), 5);
    EXPECT_EQ(WhereY(), 2);
}

TEST_F(ConsoleTest, LinesWrapAndScrollAtTheBottom) {
    consoleWriteLine();
    consoleWriteLine("first");
    EXPECT_EQ(WhereY(), 3);
    EXPECT_EQ(consoleModel().rowText(2), "first");

    resetConsole();
    for (int i = 1; i <= 30; ++i) consoleWriteLine("line " + std::to_string(i));
    // 30 lines with their ends need 31 rows; six rows went off the top.
    EXPECT_EQ(consoleModel().rowText(1), "line 7");
    EXPECT_EQ(consoleModel().rowText(24), "line 30");
    EXPECT_EQ(consoleModel().rowText(25), "");
    EXPECT_EQ(WhereY(), 25);
    EXPECT_EQ(WhereX(), 1);

    // The 81st character goes to the next row.
    resetConsole();
    consoleWrite(std::string(80, 'a') + "b");
    EXPECT_EQ(consoleModel().rowText(1), std::string(80, 'a'));
    EXPECT_EQ(consoleModel().rowText(2), "b");
    EXPECT_EQ(WhereX(), 2);
}

TEST_F(ConsoleTest, ClearFillsWithTheBackground) {
    consoleWriteLine("old");
    TextBackground(4);
    TextColor(14);
    ClrScr();
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
    EXPECT_EQ(consoleModel().rowText(1), "");
    EXPECT_EQ(cell(40, 12).background, 4);
    EXPECT_EQ(cell(40, 12).colour, 14);
}

TEST_F(ConsoleTest, EchoesPlainTextWhenNotATerminal) {
    testing::internal::CaptureStdout();
    setConsoleEcho(true);
    consoleWriteLine();
    TextColor(7 + Blink);
    consoleWrite("abc");
    GotoXY(7, 2);
    consoleWrite("d");
    GotoXY(2, 2);  // backwards on the same row: plain text cannot follow
    GotoXY(3, 4);
    consoleWriteLine("e");
    ClrScr();
    consoleWriteLine("\xdb");
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "\nabc   d\n\n  e\n\xe2\x96\x88\n");
}

// Runs the body with stdout on a pseudo terminal and returns what reached it.
template <typename Body>
std::string onTerminal(Body body) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no pty";
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(slave, STDOUT_FILENO);
    body();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(slave);
    std::string out;
    char buffer[4096];
    pollfd ready{master, POLLIN, 0};
    while (poll(&ready, 1, 100) > 0) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(master);
    return out;
}

TEST_F(ConsoleTest, EchoesAnsiSequencesToATerminal) {
    const std::string out = onTerminal([] {
        setConsoleEcho(true);
        TextBackground(0);
        TextColor(7);
        consoleWrite("x");
        ClrScr();  // never cleared on the user's terminal: a new line, then the text
        TextColor(4 + Blink);
        consoleWrite("a");
        TextColor(12);
        TextBackground(1);
        consoleWrite("b");
        GotoXY(44, 3);
        GotoXY(10, 1);
        consoleWriteLine();
        setConsoleEcho(false);
    });
    // The terminal turns line feeds into CR LF by itself, so line ends arrive doubled
    // in their CR.
    EXPECT_EQ(out,
              "\x1b[0;37;40mx\r\r\n"
              "\x1b[0;5;31;40ma"
              "\x1b[0;91;44mb"
              "\x1b[2B\x1b[44G"
              "\x1b[2A\x1b[10G"
              "\r\r\n");
}

// Bytes of a document line (as the bad-line report writes them) must reach stdout as
// the glyphs the text screen shows, so that no control of the file acts on the terminal.
struct HostileLine {
    const char* name;
    std::string line;
    std::string glyphs;  // the UTF-8 the glyphs of the line are
};

// clang-format off
const HostileLine hostileLines[] = {
    {"title escape", "\x1b]0;HACKED\x07", "\u2190]0;HACKED\u2022"},
    {"clear screen", "\x1b[2J\x1b[H", "\u2190[2J\u2190[H"},
    {"CSI as one byte", "\x9b" "2J", "\u00a2" "2J"},
    {"carriage return", "ab\rcd", "ab\u266acd"},
    {"line feed only", "ab\ncd", "ab\u25d9cd"},
    {"backspace", "ab\b\bX", "ab\u25d8\u25d8X"},
    {"delete", "a\x7f", "a\u2302"},
    {"NUL and tab", std::string("a\0\tb", 4), "a \u25cbb"},
    {"Ctrl-Z and a high code", "\x1a\xdb", "\u2192\u2588"},
};
// clang-format on

TEST_F(ConsoleTest, HostileLinesReachAFileAsGlyphs) {
    for (const HostileLine& c : hostileLines) {
        SCOPED_TRACE(c.name);
        resetConsole();
        testing::internal::CaptureStdout();
        setConsoleEcho(true);
        consoleWrite("(");
        consoleWrite(c.line);
        consoleWriteLine(")");
        setConsoleEcho(false);
        std::fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "(" + c.glyphs + ")\n");
        // The text screen keeps the codes themselves.
        EXPECT_EQ(consoleModel().rowText(1), "(" + c.line + ")");
    }
}

TEST_F(ConsoleTest, HostileLinesReachATerminalAsGlyphs) {
    for (const HostileLine& c : hostileLines) {
        SCOPED_TRACE(c.name);
        resetConsole();
        const std::string out = onTerminal([&c] {
            setConsoleEcho(true);
            TextColor(8);
            consoleWrite(c.line);
            consoleWriteLine();
            setConsoleEcho(false);
        });
        // Only the colour sequence and the line end are the program's own controls.
        EXPECT_EQ(out, "\x1b[0;90;40m" + c.glyphs + "\r\r\n");
    }
}

}  // namespace
