#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/graphics/drawing_record.h"

namespace {

using FillTest = GraphicsTest;

struct PatternCase {
    int pattern;
    std::function<bool(int x, int y)> set;  // the pattern's bit at a screen pixel
};

// Horizontal lines: two rows on, two off. Thin slashes rise to the right one pixel a
// row, passing through the right end of each 8-pixel row 0; backslashes pass through
// its left end.
// clang-format off
const PatternCase patternCases[] = {
    {0, [](int, int) { return false; }},
    {1, [](int, int) { return true; }},
    {2, [](int, int y) { return y % 4 < 2; }},
    {3, [](int x, int y) { return (x + y) % 8 == 7; }},
    {6, [](int x, int y) { return x % 8 == y % 8; }},
    {5, [](int, int) { return true; }},  // patterns without a picture of their own are solid
    {11, [](int, int) { return true; }},
};
// clang-format on

TEST_F(FillTest, BarsFillWithThePatternAlignedToTheScreen) {
    for (const PatternCase& c : patternCases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        fillScreen(4);  // what the bar must cover, whatever its pattern
        setfillstyle(c.pattern, 9);
        // Corners given bottom right first.
        bar(37, 29, 13, 5);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x) {
                const bool inside = x >= 13 && x <= 37 && y >= 5 && y <= 29;
                const int expected = !inside ? 4 : c.set(x, y) ? 9 : 0;
                ASSERT_EQ(getpixel(x, y), expected) << x << "," << y;
            }
    }
}

// Bars of every width from one pixel to the whole screen, at every offset within the
// pattern's eight columns, reaching off each edge, over what earlier bars left: each pixel inside
// is the pattern's, every other one stays as it was.
TEST_F(FillTest, BarsOfAnyPlaceAndSizeFillAsPixelByPixel) {
    std::mt19937 random(25);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int n = 0; n < 600; ++n) {
        const PatternCase& c = patternCases[below(std::size(patternCases))];
        const int colour = 1 + below(15);
        // Some as wide as the screen or wider, whose rows follow each other in memory.
        const bool wide = below(8) == 0;
        const int x1 = wide ? -below(30) : below(700) - 30, y1 = below(540) - 30;
        const int x2 = wide ? 639 + below(30) : below(4) == 0 ? below(700) - 30 : x1 + below(20);
        const int y2 = below(4) == 0 ? below(540) - 30 : y1 + below(20);
        Surface expected = screenSurface();
        for (int y = std::max(0, std::min(y1, y2)); y <= std::min(479, std::max(y1, y2)); ++y)
            for (int x = std::max(0, std::min(x1, x2)); x <= std::min(639, std::max(x1, x2)); ++x)
                expected.pixels[static_cast<std::size_t>(y * 640 + x)] =
                    static_cast<std::uint8_t>(c.set(x, y) ? colour : 0);
        setfillstyle(c.pattern, colour);
        bar(x1, y1, x2, y2);
        ASSERT_EQ(screenSurface().pixels, expected.pixels)
            << "pattern " << c.pattern << " from " << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
}

TEST_F(FillTest, BarCornersMayComeInAnyOrder) {
    const long long corners[][4] = {
        {10, 20, 30, 40}, {30, 40, 10, 20}, {10, 40, 30, 20}, {30, 20, 10, 40}};
    PixelSet expected;
    for (int y = 20; y <= 40; ++y)
        for (int x = 10; x <= 30; ++x) expected.insert({x, y});
    for (const auto& c : corners) {
        cleardevice();
        bar(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(lit(), expected);
    }
}

TEST_F(FillTest, BarsAreClippedAtEveryEdge) {
    bar(-1'000'000'000'000LL, -7, 3, 2);
    bar(636, 470, INT64_MAX, INT64_MAX);
    bar(INT64_MIN, 300, INT64_MAX, 300);
    PixelSet expected;
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 3; ++x) expected.insert({x, y});
    for (int y = 470; y < 480; ++y)
        for (int x = 636; x < 640; ++x) expected.insert({x, y});
    for (int x = 0; x < 640; ++x) expected.insert({x, 300});
    EXPECT_EQ(lit(), expected);
    cleardevice();
    bar(-20, -20, -1, 500);
    bar(640, 0, 700, 10);
    EXPECT_TRUE(lit().empty());
}

TEST_F(FillTest, Bar3dOfNoWidthOrHeightIsOneLine) {
    // A yellow solid fill under a white outline paints nothing beside the line.
    setfillstyle(1, 14);
    setcolor(15);
    bar3d(156, 218, 484, 218, 0, true);
    bar3d(156, 262, 156, 218, 0, true);
    PixelSet expected;
    for (int x = 156; x <= 484; ++x) expected.insert({x, 218});
    for (int y = 218; y <= 262; ++y) expected.insert({156, y});
    EXPECT_EQ(lit(), expected);
    for (const auto& [x, y] : expected) EXPECT_EQ(getpixel(x, y), 15);

    // Thick, it is three pixels wide.
    cleardevice();
    setlinestyle(0, 0, 3);
    bar3d(100, 50, 100, 60, 0, true);
    expected.clear();
    for (int y = 50; y <= 60; ++y)
        for (int x = 99; x <= 101; ++x) expected.insert({x, y});
    EXPECT_EQ(lit(), expected);
}

TEST_F(FillTest, Bar3dOutlinesTheFillInTheLineStyle) {
    setfillstyle(1, 2);
    setcolor(12);
    setlinestyle(1, 0, 1);  // dotted: steps 0, 1 on, 2, 3 off
    bar3d(10, 10, 30, 20, 0, true);
    const auto dotted = [](int step) { return step % 4 < 2; };
    for (int y = 10; y <= 20; ++y)
        for (int x = 10; x <= 30; ++x) {
            bool outline = false;
            if (y == 10 || y == 20) outline = dotted(x - 10);             // sides run left to right
            if (x == 10 || x == 30) outline = outline || dotted(y - 10);  // and top to bottom
            EXPECT_EQ(getpixel(x, y), outline ? 12 : 2) << x << "," << y;
        }
    EXPECT_EQ(getpixel(9, 10), 0);
    EXPECT_EQ(getpixel(31, 21), 0);
}

// Bars with an outline, on the screen and across its edges, one pixel wide or high or
// neither, corners in any order, in each line style and thickness: the fill of bar and
// then the sides as line draws them, left to right and top to bottom.
TEST_F(FillTest, Bar3dIsTheBarAndItsSides) {
    std::mt19937 random(3);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int n = 0; n < 400; ++n) {
        const int x1 = below(680) - 20, y1 = below(520) - 20;
        const int x2 = below(3) == 0 ? x1 : x1 + below(181) - 90;
        const int y2 = below(3) == 0 ? y1 : y1 + below(181) - 90;
        const int left = std::min(x1, x2), right = std::max(x1, x2);
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        const auto under = static_cast<std::uint8_t>(below(16));
        const int pattern = below(2) == 0 ? 1 : 2, fill = below(16), colour = below(16);
        const int style = below(2) == 0 ? 0 : below(4), thickness = below(3) == 0 ? 3 : 1;
        const auto setStyles = [&] {
            setfillstyle(pattern, fill);
            setcolor(colour);
            setlinestyle(style, 0, thickness);
        };
        fillScreen(under);
        setStyles();
        bar(x1, y1, x2, y2);
        if (left == right || top == bottom) {
            line(left, top, right, bottom);
        } else {
            line(left, top, right, top);
            line(left, bottom, right, bottom);
            line(left, top, left, bottom);
            line(right, top, right, bottom);
        }
        const Surface expected = screenSurface();
        fillScreen(under);
        setStyles();
        bar3d(x1, y1, x2, y2, 0, true);
        ASSERT_TRUE(screenSurface().pixels == expected.pixels)
            << "from " << x1 << "," << y1 << " to " << x2 << "," << y2 << " style " << style
            << " thickness " << thickness;
    }
}

TEST_F(FillTest, Bar3dWithDepthDrawsTheRecedingSides) {
    setfillstyle(0, 0);
    bar3d(100, 100, 120, 110, 5, true);
    PixelSet expected;
    const auto add = [&](int x1, int y1, int x2, int y2) {
        // Only straight and 45-degree segments here.
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int k = 0; k <= steps; ++k)
            expected.insert({x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps});
    };
    add(100, 100, 120, 100);
    add(100, 110, 120, 110);
    add(100, 100, 100, 110);
    add(120, 100, 120, 110);
    add(120, 110, 125, 105);  // lower right corner to the back
    add(125, 95, 125, 105);   // back right edge
    add(100, 100, 105, 95);   // top: left corner to the back
    add(105, 95, 125, 95);    // top back edge
    add(120, 100, 125, 95);   // top right corner to the back
    EXPECT_EQ(lit(), expected);

    // Without the top, only the right side recedes.
    cleardevice();
    bar3d(100, 100, 120, 110, 5, false);
    expected.clear();
    add(100, 100, 120, 100);
    add(100, 110, 120, 110);
    add(100, 100, 100, 110);
    add(120, 100, 120, 110);
    add(120, 110, 125, 105);
    add(125, 95, 125, 105);
    EXPECT_EQ(lit(), expected);
}

// A white box outline with the inside 11..29 x 11..19.
void drawBox(bool withGap) {
    setcolor(15);
    line(10, 10, 30, 10);
    line(10, 20, 30, 20);
    line(10, 10, 10, 20);
    line(30, 10, 30, 20);
    if (withGap) putpixel(30, 15, 0);
}

TEST_F(FillTest, FloodfillFillsTheClosedRegionOnly) {
    drawBox(false);
    putpixel(300, 300, 3);  // elsewhere on the screen, untouched
    setfillstyle(1, 5);
    floodfill(20, 15, 15);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool border = (y == 10 || y == 20) ? (x >= 10 && x <= 30)
                                                     : (y > 10 && y < 20 && (x == 10 || x == 30));
            const bool inside = x > 10 && x < 30 && y > 10 && y < 20;
            EXPECT_EQ(getpixel(x, y), border ? 15 : inside ? 5 : 0) << x << "," << y;
        }
    EXPECT_EQ(getpixel(300, 300), 3);

    // The same region filled again takes the new colour everywhere.
    setfillstyle(1, 6);
    floodfill(29, 19, 15);
    for (int y = 11; y < 20; ++y)
        for (int x = 11; x < 30; ++x) EXPECT_EQ(getpixel(x, y), 6) << x << "," << y;
}

TEST_F(FillTest, FloodfillLeaksThroughAGapToTheScreenEdge) {
    drawBox(true);
    setfillstyle(1, 5);
    floodfill(20, 15, 15);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const bool border = (y == 10 || y == 20)
                                    ? (x >= 10 && x <= 30)
                                    : (y > 10 && y < 20 && (x == 10 || (x == 30 && y != 15)));
            ASSERT_EQ(getpixel(x, y), border ? 15 : 5) << x << "," << y;
        }
}

TEST_F(FillTest, FloodfillIsFourConnected) {
    // A diagonal chain of border pixels closes a corner region: fill cannot pass
    // between two diagonal neighbours.
    setcolor(15);
    line(0, 10, 10, 0);
    setfillstyle(1, 7);
    floodfill(0, 0, 15);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int expected = x + y == 10 ? 15 : x + y < 10 ? 7 : 0;
            EXPECT_EQ(getpixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(FillTest, FloodfillUsesThePatternAndMayPaintTheBorderColour) {
    drawBox(false);
    // Fill in the border colour itself: the region still stops at the original border.
    setfillstyle(2, 15);
    floodfill(12, 12, 15);
    for (int y = 11; y < 20; ++y)
        for (int x = 11; x < 30; ++x)
            EXPECT_EQ(getpixel(x, y), y % 4 < 2 ? 15 : 0) << x << "," << y;
    EXPECT_EQ(getpixel(5, 5), 0);
    EXPECT_EQ(getpixel(35, 15), 0);
}

TEST_F(FillTest, FloodfillFromABorderPixelOrOffTheScreenDoesNothing) {
    drawBox(false);
    const PixelSet before = lit();
    setfillstyle(1, 5);
    floodfill(10, 15, 15);
    floodfill(-1, 15, 15);
    floodfill(640, 15, 15);
    floodfill(20, -3, 15);
    floodfill(20, 480, 15);
    EXPECT_EQ(lit(), before);
}

TEST_F(FillTest, FloodfillFollowsACorridorThatTurnsBackOnItself) {
    // A box from (100, 100) to (200, 200) with walls on rows 110, 120, ..., 190 that
    // leave a one-pixel opening at the right and left end in turn: the free pixels form
    // one snaking corridor, entered here at the bottom.
    setcolor(15);
    line(100, 100, 200, 100);
    line(100, 200, 200, 200);
    line(100, 100, 100, 200);
    line(200, 100, 200, 200);
    for (int y = 110; y < 200; y += 10) {
        if ((y / 10) % 2 == 1) {
            line(101, y, 198, y);
        } else {
            line(102, y, 199, y);
        }
    }
    setfillstyle(1, 4);
    floodfill(150, 195, 15);
    for (int y = 101; y < 200; ++y)
        for (int x = 101; x < 200; ++x) {
            const bool wall = y % 10 == 0 && ((y / 10) % 2 == 1 ? x <= 198 : x >= 102);
            ASSERT_EQ(getpixel(x, y), wall ? 15 : 4) << x << "," << y;
        }
    EXPECT_EQ(getpixel(99, 150), 0);
}

TEST_F(FillTest, ARegionFilledAgainAfterHundredsOfOtherFillsIsFilledWhole) {
    // What one fill leaves behind must not make a later fill skip pixels, however many
    // fills lie between the two.
    drawBox(false);
    setcolor(15);
    line(300, 300, 310, 300);
    line(300, 310, 310, 310);
    line(300, 300, 300, 310);
    line(310, 300, 310, 310);
    int colour = 5;
    for (int between = 250; between <= 260; ++between) {
        colour = colour == 5 ? 6 : 5;
        setfillstyle(1, colour);
        floodfill(20, 15, 15);
        for (int i = 0; i < between; ++i) {
            setfillstyle(1, i % 2 == 0 ? 2 : 3);
            floodfill(305, 305, 15);
        }
        setfillstyle(1, colour == 5 ? 6 : 5);
        floodfill(20, 15, 15);
        for (int y = 11; y < 20; ++y)
            for (int x = 11; x < 30; ++x)
                ASSERT_EQ(getpixel(x, y), colour == 5 ? 6 : 5) << between << ": " << x << "," << y;
    }
}

TEST_F(FillTest, FloodfillOfTheWholeScreen) {
    setfillstyle(1, 6);
    floodfill(639, 479, 15);
    EXPECT_EQ(lit().size(), static_cast<std::size_t>(screenWidth * screenHeight));
}

// The region worked out plainly: every pixel 4-connected to the seed through pixels not
// of the border colour, each painted with the pattern's bit at its place.
Surface plainlyFilled(const Surface& before, int seedX, int seedY, int border, int pattern,
                      int colour) {
    Surface after = before;
    const auto index = [](int x, int y) { return static_cast<std::size_t>(y * screenWidth + x); };
    if (before.at(seedX, seedY) == border) return after;
    std::vector<bool> reached(before.pixels.size());
    std::vector<std::pair<int, int>> todo{{seedX, seedY}};
    reached[index(seedX, seedY)] = true;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        after.pixels[index(x, y)] = (fillPatternRow(pattern, y) & (0x80u >> (x & 7))) != 0
                                        ? static_cast<std::uint8_t>(colour)
                                        : 0;
        const std::array<std::pair<int, int>, 4> next{
            {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || nx >= screenWidth || ny < 0 || ny >= screenHeight) continue;
            if (reached[index(nx, ny)] || before.at(nx, ny) == border) continue;
            reached[index(nx, ny)] = true;
            todo.push_back({nx, ny});
        }
    }
    return after;
}

TEST_F(FillTest, FloodfillPaintsTheRegionThatAPlainSearchFinds) {
    // Scenes of lines and rings in a few colours, near the middle and at the screen's
    // edges and corners, filled from random seeds with every pattern; the fill colour is
    // often the border colour itself, as a filled marker's is.
    std::mt19937 random(26);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::array<std::pair<int, int>, 5> places{
        {{300, 200}, {0, 0}, {600, 0}, {0, 440}, {600, 440}}};
    const std::array<int, 5> patterns{0, 1, 2, 3, 6};
    for (int scene = 0; scene < 200; ++scene) {
        fillScreen(0);
        const auto [left, top] = places[static_cast<std::size_t>(scene) % places.size()];
        for (int shape = pick(1, 12); shape > 0; --shape) {
            setcolor(pick(1, 3));
            const int x = left + pick(-10, 50), y = top + pick(-10, 50);
            if (pick(0, 1) == 0)
                line(x, y, left + pick(-10, 50), top + pick(-10, 50));
            else
                circle(x, y, pick(1, 20));
        }
        const Surface before = screenSurface();
        const int seedX = std::clamp(left + pick(0, 40), 0, screenWidth - 1);
        const int seedY = std::clamp(top + pick(0, 40), 0, screenHeight - 1);
        const int border = pick(1, 3);
        const int pattern = patterns[static_cast<std::size_t>(pick(0, 4))];
        const int colour = pick(0, 1) == 0 ? border : pick(0, 4);
        setfillstyle(pattern, colour);
        floodfill(seedX, seedY, border);
        const Surface expected = plainlyFilled(before, seedX, seedY, border, pattern, colour);
        ASSERT_TRUE(screenSurface().pixels == expected.pixels)
            << "scene " << scene << ": seed " << seedX << "," << seedY << " border " << border
            << " pattern " << pattern << " colour " << colour;
    }
}

}  // namespace
