#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graphics_fixture.h"
#include "platform/graphics/font.h"

namespace {

// The pixels a text lights when its box's top left corner is (left, top): horizontal
// text runs to the right in cells of 8s; vertical text runs upwards from the bottom of
// its box, each glyph turned a quarter turn counter-clockwise (glyph column c, row r
// lands at box column r and row 7 - c of its cell).
PixelSet textPixels(const std::string& text, long long left, long long top, int size,
                    bool vertical) {
    PixelSet set;
    const long long cell = 8LL * size;
    const long long length = cell * static_cast<long long>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = fontGlyphs[static_cast<unsigned char>(text[i])];
        const long long along = cell * static_cast<long long>(i);
        const long long cellX = vertical ? left : left + along;
        const long long cellY = vertical ? top + length - cell - along : top;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                if (((glyph[static_cast<std::size_t>(r)] >> (7 - c)) & 1) == 0) continue;
                const long long gx = vertical ? r : c, gy = vertical ? 7 - c : r;
                for (int dy = 0; dy < size; ++dy)
                    for (int dx = 0; dx < size; ++dx)
                        set.insert({cellX + gx * size + dx, cellY + gy * size + dy});
            }
    }
    return set;
}

using TextTest = GraphicsTest;

TEST_F(TextTest, CentredSizeOneTextSitsAroundThePoint) {
    settextjustify(CENTER_TEXT, 1);
    outtextxy(100, 100, "\xdb\xdb");  // two solid blocks: the whole box
    PixelSet box;
    for (int y = 96; y <= 103; ++y)
        for (int x = 92; x <= 107; ++x) box.insert({x, y});
    EXPECT_EQ(lit(), box);
}

struct Justification {
    int horizontal, vertical;
    int boxShiftX, boxShiftY;  // in halves of the box's width and height
};

// Left, centre, right move the box left by none, half or all of its width; top,
// centre, bottom move it up by none, half or all of its height.
// clang-format off
const Justification justifications[] = {
    {LEFT_TEXT, TOP_TEXT, 0, 0},     {CENTER_TEXT, TOP_TEXT, 1, 0},
    {RIGHT_TEXT, TOP_TEXT, 2, 0},    {LEFT_TEXT, 1, 0, 1},
    {CENTER_TEXT, 1, 1, 1},          {RIGHT_TEXT, 1, 2, 1},
    {LEFT_TEXT, BOTTOM_TEXT, 0, 2},  {CENTER_TEXT, BOTTOM_TEXT, 1, 2},
    {RIGHT_TEXT, BOTTOM_TEXT, 2, 2},
};
// clang-format on

TEST_F(TextTest, EveryJustificationSizeAndDirectionPlacesTheBox) {
    const std::string text = "Ab1";
    for (const bool vertical : {false, true}) {
        for (const int size : {1, 2, 3, 4}) {
            for (const Justification& j : justifications) {
                SCOPED_TRACE("vertical " + std::to_string(vertical) + " size " +
                             std::to_string(size) + " justify " + std::to_string(j.horizontal) +
                             "," + std::to_string(j.vertical));
                cleardevice();
                settextstyle(0, vertical ? VERT_DIR : HORIZ_DIR, size);
                settextjustify(j.horizontal, j.vertical);
                outtextxy(320, 240, text);
                const long long along = 8LL * size * 3, across = 8LL * size;
                const long long width = vertical ? across : along;
                const long long height = vertical ? along : across;
                const long long left = 320 - width * j.boxShiftX / 2;
                const long long top = 240 - height * j.boxShiftY / 2;
                EXPECT_EQ(lit(), textPixels(text, left, top, size, vertical));
                const TextBox box = textbox(320, 240, text);
                EXPECT_EQ(box.left, left);
                EXPECT_EQ(box.top, top);
                EXPECT_EQ(box.right, left + width - 1);
                EXPECT_EQ(box.bottom, top + height - 1);
            }
        }
    }
}

TEST_F(TextTest, VerticalTextReadsUpwardsFromTheBottomOfItsBox) {
    settextstyle(0, VERT_DIR, 1);
    outtextxy(100, 100, "\xdb_");
    // The block is the first character, so it fills the lower cell, 100..107 x 108..115.
    // The underscore's bottom row turns into the cell's rightmost column: x 107 of the
    // upper cell.
    PixelSet expected;
    for (int y = 108; y <= 115; ++y)
        for (int x = 100; x <= 107; ++x) expected.insert({x, y});
    const Glyph& underscore = fontGlyphs['_'];
    for (int c = 0; c < 8; ++c)
        if ((underscore[7] >> (7 - c)) & 1) expected.insert({107, 100 + 7 - c});
    EXPECT_EQ(underscore[7], 0xFF) << "the font's underscore is its bottom row";
    EXPECT_EQ(lit(), expected);
}

TEST_F(TextTest, SizeFifteenScalesEachGlyphPixelToABlock) {
    settextstyle(0, HORIZ_DIR, 15);
    settextjustify(CENTER_TEXT, 1);
    outtextxy(320, 240, "T");
    EXPECT_EQ(lit(), textPixels("T", 320 - 60, 240 - 60, 15, false));
}

TEST_F(TextTest, SizesBelowOneDrawAtSizeOne) {
    settextstyle(0, HORIZ_DIR, 0);
    outtextxy(10, 10, "X");
    EXPECT_EQ(lit(), textPixels("X", 10, 10, 1, false));
    cleardevice();
    settextstyle(0, HORIZ_DIR, -4);
    outtextxy(10, 10, "X");
    EXPECT_EQ(lit(), textPixels("X", 10, 10, 1, false));
}

TEST_F(TextTest, DrawsInTheDrawingColourOverWhatIsThere) {
    fillScreen(2);
    setcolor(14);
    outtextxy(0, 0, "W");
    const PixelSet glyph = textPixels("W", 0, 0, 1, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(getpixel(x, y), glyph.count({x, y}) ? 14 : 2) << x << "," << y;
}

TEST_F(TextTest, CharactersAcrossAnEdgeAreClipped) {
    const std::string text = "MW#";
    struct Case {
        long long x, y;
        bool vertical;
        int size;
    };
    // Size 1 at and one pixel over each edge too, where labels are drawn whole or clipped.
    const Case cases[] = {{-12, 100, false, 2},
                          {628, 100, false, 2},
                          {300, -5, false, 2},
                          {300, 475, false, 2},
                          {-5, 200, true, 2},
                          {636, 200, true, 2},
                          {300, -10, true, 2},
                          {300, 470, true, 2},
                          {-100000000000LL, 5, false, 2},
                          {5, 9000000000000LL, true, 2},
                          {0, 0, false, 1},
                          {-1, 0, false, 1},
                          {616, 472, false, 1},
                          {617, 472, false, 1},
                          {616, 473, false, 1},
                          {0, -1, false, 1},
                          {-3, 100, true, 1}};
    for (const Case& c : cases) {
        cleardevice();
        settextstyle(0, c.vertical ? VERT_DIR : HORIZ_DIR, c.size);
        outtextxy(c.x, c.y, text);
        EXPECT_EQ(lit(), visible(textPixels(text, c.x, c.y, c.size, c.vertical)))
            << c.x << "," << c.y << " vertical " << c.vertical << " size " << c.size;
    }
}

// Every character of the font at several sizes in both directions, over a coloured
// screen: exactly the pixels of its scaled glyph take the drawing colour.
TEST_F(TextTest, EveryGlyphAtEachSizeAndDirectionLightsItsBlocks) {
    setcolor(14);
    for (const bool vertical : {false, true}) {
        for (const int size : {1, 2, 3, 5, 8, 11}) {
            settextstyle(0, vertical ? VERT_DIR : HORIZ_DIR, size);
            const int cell = 8 * size;
            const int perScreen = (640 / cell) * (480 / cell);
            for (int first = 0; first < 256; first += perScreen) {
                fillScreen(2);
                Surface expected = screenSurface();
                for (int c = first; c < std::min(256, first + perScreen); ++c) {
                    const int at = c - first;
                    const long long x = (at % (640 / cell)) * cell, y = (at / (640 / cell)) * cell;
                    const std::string text(1, static_cast<char>(c));
                    outtextxy(x, y, text);
                    for (const auto& [px, py] : textPixels(text, x, y, size, vertical))
                        expected.pixels[static_cast<std::size_t>(py * screenWidth + px)] = 14;
                }
                ASSERT_TRUE(screenSurface().pixels == expected.pixels)
                    << "characters from " << first << ", size " << size << ", vertical "
                    << vertical;
            }
        }
    }
}

TEST_F(TextTest, OuttextxyLeavesTheCurrentPosition) {
    moveto(33, 44);
    outtextxy(200, 200, "abc");
    EXPECT_EQ(getx(), 33);
    EXPECT_EQ(gety(), 44);
}

}  // namespace
