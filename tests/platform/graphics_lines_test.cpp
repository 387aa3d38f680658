#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "graphics_fixture.h"

namespace {

// A plain Bresenham line, independent of the one under test: it walks every step from
// the first endpoint and keeps the pixels that land on the screen (and a rim of two
// pixels around it, for the thick lines). The minor
// coordinate takes the nearest pixel, an exact half moving on.
PixelSet referenceLine(long long x1, long long y1, long long x2, long long y2) {
    PixelSet set;
    const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    const long long sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long n = xMajor ? dx : dy, m = xMajor ? dy : dx;
    // error = 2 * (k * m mod n) compared with n: move on when the remainder is half or more.
    long long remainder = 0;
    long long minor = 0;
    for (long long k = 0; k <= n; ++k) {
        const long long offset = minor + (n != 0 && 2 * remainder >= n ? 1 : 0);
        const long long px = xMajor ? x1 + sx * k : x1 + sx * offset;
        const long long py = xMajor ? y1 + sy * offset : y1 + sy * k;
        if (px >= -2 && px < screenWidth + 2 && py >= -2 && py < screenHeight + 2)
            set.insert({px, py});
        remainder += m;
        if (n != 0 && remainder >= n) {
            remainder -= n;
            ++minor;
        }
    }
    return set;
}

using LinesTest = GraphicsTest;

struct StyleCase {
    int style;
    std::string bits;  // one per pixel step, repeating every 16 steps
};

// Dotted: two on, two off. Centre: a dash of six, a gap of three, a dash of four, a
// gap of three. Dashed: five on, three off.
// clang-format off
const StyleCase styleCases[] = {
    {0, "1111111111111111"},
    {1, "1100110011001100"},
    {2, "1111110001111000"},
    {3, "1111100011111000"},
};
// clang-format on

TEST_F(LinesTest, EachStyleRepeatsItsPatternFromTheFirstEndpoint) {
    for (const StyleCase& c : styleCases) {
        for (const int thickness : {0, 1, 3}) {
            SCOPED_TRACE("style " + std::to_string(c.style) + " thickness " +
                         std::to_string(thickness));
            cleardevice();
            setlinestyle(c.style, 0, thickness);
            // Horizontal, drawn right to left so that the pattern starts at x = 140.
            line(140, 50, 100, 50);
            // Vertical, top to bottom from y = 200.
            line(400, 200, 400, 240);
            PixelSet expected;
            for (int k = 0; k <= 40; ++k) {
                if (c.bits[static_cast<std::size_t>(k % 16)] != '1') continue;
                const int rows = thickness == 3 ? 1 : 0;
                for (int side = -rows; side <= rows; ++side) {
                    expected.insert({140 - k, 50 + side});
                    expected.insert({400 + side, 200 + k});
                }
            }
            EXPECT_EQ(lit(), expected);
        }
    }
}

TEST_F(LinesTest, ThickLinesWidenAcrossTheirMajorAxis) {
    setlinestyle(0, 0, 3);
    line(10, 10, 30, 15);      // mostly horizontal: three rows
    line(100, 10, 104, 40);    // mostly vertical: three columns
    line(200, 200, 210, 210);  // a diagonal counts as horizontal
    PixelSet expected;
    for (const auto& [x, y] : referenceLine(10, 10, 30, 15))
        for (int d = -1; d <= 1; ++d) expected.insert({x, y + d});
    for (const auto& [x, y] : referenceLine(100, 10, 104, 40))
        for (int d = -1; d <= 1; ++d) expected.insert({x + d, y});
    for (const auto& [x, y] : referenceLine(200, 200, 210, 210))
        for (int d = -1; d <= 1; ++d) expected.insert({x, y + d});
    EXPECT_EQ(lit(), expected);
}

TEST_F(LinesTest, SlopedLinesTakeTheNearestPixelOfEachColumn) {
    // 0 -> 10 over 4 rows: row offsets round(k * 4 / 10), halves moving on.
    line(0, 0, 10, 4);
    const int rows[] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
    PixelSet expected;
    for (int k = 0; k <= 10; ++k) expected.insert({k, rows[k]});
    EXPECT_EQ(lit(), expected);
}

TEST_F(LinesTest, MatchesAPlainBresenhamAcrossAndBeyondEveryEdge) {
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<long long> coordinate(-1500, 2100);
    for (int i = 0; i < 300; ++i) {
        const long long x1 = coordinate(random), y1 = coordinate(random);
        const long long x2 = coordinate(random), y2 = coordinate(random);
        cleardevice();
        line(x1, y1, x2, y2);
        ASSERT_EQ(lit(), visible(referenceLine(x1, y1, x2, y2)))
            << x1 << "," << y1 << " -> " << x2 << "," << y2;
    }
    // Lines that stop exactly at, or one short of, each edge.
    const long long edges[][4] = {{-30, 100, 0, 120},
                                  {-30, 100, -1, 120},
                                  {639, 5, 700, 50},
                                  {640, 5, 700, 50},
                                  {50, -40, 60, 0},
                                  {50, -40, 60, -1},
                                  {300, 479, 310, 600},
                                  {300, 480, 310, 600},
                                  {-5, -5, 645, 485},
                                  // Entering the screen on an exact half step.
                                  {0, -1, 4, 1},
                                  {-1, 0, 1, 4},
                                  {643, 470, 635, 474}};
    for (const auto& e : edges) {
        cleardevice();
        line(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(lit(), visible(referenceLine(e[0], e[1], e[2], e[3])))
            << e[0] << "," << e[1] << " -> " << e[2] << "," << e[3];
    }
}

// Lines wholly on the screen take the quicker routines: every direction, the rows and
// columns both ways among them, thin and thick.
TEST_F(LinesTest, MatchesAPlainBresenhamWhollyOnTheScreen) {
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<long long> column(2, 637), row(2, 477), offset(-9, 9);
    for (const int thickness : {1, 3}) {
        setlinestyle(0, 0, thickness);
        for (int i = 0; i < 400; ++i) {
            const long long x1 = column(random), y1 = row(random);
            long long x2 = column(random), y2 = row(random);
            if (i % 4 == 1) x2 = x1;  // down or up a column
            if (i % 4 == 2) y2 = y1;  // along a row
            if (i % 4 == 3) x2 = std::clamp(x1 + offset(random), 2LL, 637LL);  // steep
            cleardevice();
            line(x1, y1, x2, y2);
            PixelSet expected;
            const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
            const int side = thickness == 3 ? 1 : 0;
            for (const auto& [x, y] : referenceLine(x1, y1, x2, y2))
                for (int d = -side; d <= side; ++d)
                    expected.insert(xMajor ? Pixel{x, y + d} : Pixel{x + d, y});
            ASSERT_EQ(lit(), expected)
                << x1 << "," << y1 << " -> " << x2 << "," << y2 << " thickness " << thickness;
        }
    }
}

TEST_F(LinesTest, FarOffEndpointsLightExactlyTheWholeLinesPixels) {
    // Ten million steps are still cheap for the plain walk.
    const long long far = -10'000'000;
    for (const auto& e : {std::array<long long, 4>{far, 5, 300, 200},
                          {300, 200, far, 5},
                          {17, far, 200, 300},
                          {far, far / 2, 700, 500}}) {
        cleardevice();
        line(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(lit(), visible(referenceLine(e[0], e[1], e[2], e[3])));
    }
}

TEST_F(LinesTest, AMillionMillionPixelsAwayStaysExact) {
    // From (-10^12, 5) to (300, 200): column x is step k = x + 10^12 of n = 10^12 + 300
    // steps; its row is 5 + round(k * 195 / n), worked out here with 128-bit integers.
    const long long start = -1'000'000'000'000LL;
    line(start, 5, 300, 200);
    __extension__ typedef __int128 Big;
    const Big n = Big{300} - start;
    PixelSet expected;
    for (long long x = 0; x <= 300; ++x) {
        const Big k = Big{x} - start;
        const Big offset = (2 * k * 195 + n) / (2 * n);
        expected.insert({x, 5 + static_cast<long long>(offset)});
    }
    EXPECT_EQ(lit(), expected);
}

TEST_F(LinesTest, TheWidestCoordinatesDoNotOverflow) {
    line(INT64_MIN, 0, INT64_MAX, 479);
    // The screen sits in the middle of the line, where it is half way down.
    const PixelSet pixels = lit();
    EXPECT_EQ(pixels.size(), 640u);
    for (const auto& [x, y] : pixels) EXPECT_TRUE(y == 239 || y == 240) << x << "," << y;
    cleardevice();
    line(INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN);
    line(INT64_MIN, INT64_MAX, 0, 0);
    EXPECT_TRUE(lit().count({0, 0}) == 1);
}

TEST_F(LinesTest, LinetoMovesTheCurrentPositionLineDoesNot) {
    moveto(10, 20);
    line(100, 100, 200, 100);
    EXPECT_EQ(getx(), 10);
    EXPECT_EQ(gety(), 20);
    lineto(30, 20);
    EXPECT_EQ(getx(), 30);
    EXPECT_EQ(gety(), 20);
    lineto(30, 25);
    PixelSet expected = referenceLine(100, 100, 200, 100);
    for (int x = 10; x <= 30; ++x) expected.insert({x, 20});
    for (int y = 20; y <= 25; ++y) expected.insert({30, y});
    EXPECT_EQ(lit(), expected);
    // A far-off current position.
    moveto(-1'000'000'000'000LL, 0);
    EXPECT_EQ(getx(), -1'000'000'000'000LL);
}

TEST_F(LinesTest, DrawsInTheCurrentColour) {
    setcolor(9);
    line(0, 0, 3, 0);
    for (int x = 0; x <= 3; ++x) EXPECT_EQ(getpixel(x, 0), 9);
}

}  // namespace
