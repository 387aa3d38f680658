#include "platform/console/text_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/font.h"

namespace {

ConsoleCell cell(char c, int colour, int background) {
    ConsoleCell made;
    made.character = c;
    made.colour = static_cast<std::uint8_t>(colour);
    made.background = static_cast<std::uint8_t>(background);
    return made;
}

bool glyphBit(unsigned char code, int x, int y) {
    return ((textModeGlyphs[code][static_cast<std::size_t>(y)] >> (7 - x)) & 1) != 0;
}

// The 8 x 16 block of cell (column, row), 1-based, against what it must show: the
// glyph of code in colour on background, plus the cursor's rows 13-14 when asked.
void expectCell(const Surface& s, int column, int row, unsigned char code, int colour,
                int background, bool cursor = false) {
    const int left = (column - 1) * 8;
    const int top = 40 + (row - 1) * 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool lit = glyphBit(code, x, y) || (cursor && (y == 13 || y == 14));
            ASSERT_EQ(s.at(left + x, top + y), lit ? colour : background)
                << "cell " << column << "," << row << " pixel " << x << "," << y;
        }
    }
}

class TextScreenTest : public ::testing::Test {
  protected:
    ConsoleModel console;
    Surface out;
    void SetUp() override {
        // The cursor parked on a cell that stays blank black.
        console.column = 40;
        console.row = 20;
        out.pixels.fill(9);
        out.background = 5;
    }
};

TEST_F(TextScreenTest, CellsInTheirColoursBetweenBlackBands) {
    console.cells[0][0] = cell('A', 14, 1);
    console.cells[0][79] = cell('\xdb', 4, 2);
    console.cells[24][79] = cell('g', 15, 6);
    console.cells[12][5] = cell('\xc9', 10, 0);
    drawTextScreen(console, TextBlink{true, false}, out);
    EXPECT_EQ(out.background, 0);
    expectCell(out, 1, 1, 'A', 14, 1);
    expectCell(out, 80, 1, 0xDB, 4, 2);
    expectCell(out, 80, 25, 'g', 15, 6);
    expectCell(out, 6, 13, 0xC9, 10, 0);
    expectCell(out, 2, 1, ' ', 7, 0);
    for (int x = 0; x < screenWidth; ++x) {
        for (const int y : {0, 39, 440, 479}) ASSERT_EQ(out.at(x, y), 0) << x << "," << y;
    }
    // The text's first and last rows of pixels.
    EXPECT_EQ(out.at(0, 40), glyphBit('A', 0, 0) ? 14 : 1);
    EXPECT_EQ(out.at(639, 439), 6);  // the last row of "g" is its background
}

TEST_F(TextScreenTest, BlinkingCharactersAndTheCursor) {
    console.cells[0][0] = cell('K', 7 + Blink, 0);
    console.cells[0][1] = cell('o', 7, 0);
    console.cells[1][2] = cell('x', 12 + Blink, 3);
    console.column = 3;
    console.row = 2;
    struct BlinkCase {
        TextBlink blink;
        bool blinkingShown, cursorShown;
    };
    const std::vector<BlinkCase> cases = {
        {{true, true}, true, true},
        {{false, true}, false, true},
        {{true, false}, true, false},
        {{false, false}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blinkingShown << c.cursorShown);
        drawTextScreen(console, c.blink, out);
        expectCell(out, 1, 1, c.blinkingShown ? 'K' : ' ', 7, 0);
        expectCell(out, 2, 1, 'o', 7, 0);  // not blinking: always shown
        // The cursor is drawn in the cell's colour, over a hidden character too.
        expectCell(out, 3, 2, c.blinkingShown ? 'x' : ' ', 12, 3, c.cursorShown);
    }
}

TEST(TextBlinkTest, PhasesFollowSeventyFramesASecond) {
    struct PhaseCase {
        std::uint64_t ms;
        bool characters, cursor;
        std::uint64_t untilChange;
    };
    // Frame f begins at f * 1000 / 70 ms: the cursor changes every 8 frames (114.3 ms),
    // blinking characters every 16 (228.6 ms).
    const std::vector<PhaseCase> cases = {
        {0, true, true, 115},   {114, true, true, 1},    {115, true, false, 114},
        {228, true, false, 1},  {229, false, true, 114}, {343, false, false, 115},
        {458, true, true, 114}, {1000, true, true, 29},  {1029, true, false, 114},
    };
    for (const auto& c : cases) {
        const TextBlink blink = textBlinkAt(c.ms);
        EXPECT_EQ(blink.characters, c.characters) << c.ms;
        EXPECT_EQ(blink.cursor, c.cursor) << c.ms;
        EXPECT_EQ(untilTextBlinkChanges(c.ms), c.untilChange) << c.ms;
    }
}

}  // namespace
