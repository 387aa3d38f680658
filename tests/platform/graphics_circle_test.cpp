#include <gtest/gtest.h>

#include <random>
#include <string>

#include "graphics_fixture.h"
#include "platform/graphics/graphics_aside.h"
#include "platform/graphics/graphics_internal.h"

namespace {

__extension__ typedef __int128 Big;

// The circle of radius r around (cx, cy) by the midpoint rule: in the octant
// 0 <= dx <= dy, column dx takes the dy whose half-pixel band holds the true circle,
// dx^2 + (dy - 1/2)^2 < r^2 <= dx^2 + (dy + 1/2)^2, and the other seven octants mirror
// it. Only the columns given are worked out (with 128-bit squares).
PixelSet ring(long long cx, long long cy, long long r, long long dxFrom, long long dxTo) {
    PixelSet set;
    if (r < 0) return set;
    for (long long dx = dxFrom; dx <= dxTo; ++dx) {
        // dy from the band, searched downwards from the radius.
        const Big r4 = 4 * Big{r} * r;
        long long dy = -1;
        long long lo = 0, hi = r;
        while (lo <= hi) {  // smallest dy with r^2 <= dx^2 + (dy + 1/2)^2
            const long long mid = lo + (hi - lo) / 2;
            if (4 * Big{dx} * dx + Big{2 * mid + 1} * (2 * mid + 1) >= r4) {
                dy = mid;
                hi = mid - 1;
            } else {
                lo = mid + 1;
            }
        }
        if (dy < 0 || dx > dy) continue;  // past the octant
        EXPECT_LT(4 * Big{dx} * dx + Big{2 * dy - 1} * (2 * dy - 1), r4);
        for (const long long sx : {-1, 1})
            for (const long long sy : {-1, 1}) {
                set.insert({cx + sx * dx, cy + sy * dy});
                set.insert({cx + sx * dy, cy + sy * dx});
            }
    }
    return set;
}

PixelSet ring(long long cx, long long cy, long long r) { return ring(cx, cy, r, 0, r); }

using CircleTest = GraphicsTest;

TEST_F(CircleTest, SmallRadii) {
    circle(100, 100, 0);
    EXPECT_EQ(lit(), (PixelSet{{100, 100}}));

    cleardevice();
    circle(100, 100, 1);
    EXPECT_EQ(lit(), (PixelSet{{100, 99}, {100, 101}, {99, 100}, {101, 100}}));

    cleardevice();
    circle(100, 100, 2);
    PixelSet two;
    for (const auto& [dx, dy] : {Pixel{0, 2}, Pixel{1, 2}, Pixel{2, 1}, Pixel{2, 0}})
        for (const int sx : {-1, 1})
            for (const int sy : {-1, 1}) two.insert({100 + sx * dx, 100 + sy * dy});
    EXPECT_EQ(lit(), two);
    EXPECT_EQ(two.size(), 12u);
}

TEST_F(CircleTest, RadiusTwentyIsTheMidpointCircle) {
    setcolor(10);
    circle(200, 150, 20);
    const PixelSet expected = ring(200, 150, 20);
    EXPECT_EQ(lit(), expected);
    // It passes through the four axis points and is symmetric about both diagonals.
    for (const Pixel& p : {Pixel{220, 150}, Pixel{180, 150}, Pixel{200, 130}, Pixel{200, 170}})
        EXPECT_EQ(expected.count(p), 1u);
    for (const auto& [x, y] : expected)
        EXPECT_EQ(expected.count({200 + (y - 150), 150 + (x - 200)}), 1u);
    EXPECT_EQ(getpixel(220, 150), 10);
}

TEST_F(CircleTest, ThickCirclesDrawThreeRings) {
    setlinestyle(3, 0, 3);  // dashed, but circles are always solid
    circle(300, 300, 20);
    PixelSet expected = ring(300, 300, 19);
    for (const auto& p : ring(300, 300, 20)) expected.insert(p);
    for (const auto& p : ring(300, 300, 21)) expected.insert(p);
    EXPECT_EQ(lit(), expected);

    cleardevice();
    setlinestyle(2, 0, 1);
    circle(300, 300, 20);
    EXPECT_EQ(lit(), ring(300, 300, 20));
}

TEST_F(CircleTest, ClippedAtEveryEdge) {
    const long long centres[][2] = {{0, 0},     {639, 0},   {0, 479},   {639, 479},
                                    {-15, 240}, {650, 240}, {320, -19}, {320, 497}};
    for (const auto& c : centres) {
        cleardevice();
        circle(c[0], c[1], 20);
        EXPECT_EQ(lit(), visible(ring(c[0], c[1], 20))) << c[0] << "," << c[1];
    }
    cleardevice();
    circle(-21, 240, 20);
    circle(320, 1'000'000'000'000LL, 20);
    EXPECT_TRUE(lit().empty());
}

// Every radius a marker can have, wholly on the screen and cut by its edges: the
// ring worked out whole and the one worked out column by column agree.
TEST_F(CircleTest, EveryRadiusOnAndAcrossTheScreen) {
    for (long long r = 1; r <= 120; ++r) {
        for (const long long cx : {320LL, r, r - 1, 639 - r}) {
            cleardevice();
            circle(cx, 240, r);
            ASSERT_EQ(lit(), visible(ring(cx, 240, r))) << "radius " << r << " at " << cx;
        }
    }
}

TEST_F(CircleTest, AHugeRadiusIsExactWhereItCrossesTheScreen) {
    // The top of a circle of radius 10^9 runs across the screen near row 240.
    const long long r = 1'000'000'000;
    circle(320, 240 + r, r);
    EXPECT_EQ(lit(), visible(ring(320, 240 + r, r, 0, 330)));
    EXPECT_EQ(getpixel(320, 240), 15);

    // Its left side crosses the screen near column 100: rows 0..479 are dx 0..479 of
    // the octants that mirror dx and dy.
    cleardevice();
    circle(100 + r, 240, r);
    EXPECT_EQ(lit(), visible(ring(100 + r, 240, r, 0, 250)));
    EXPECT_EQ(getpixel(100, 240), 15);

    cleardevice();
    circle(0, 0, INT64_MAX);
    circle(INT64_MIN, INT64_MIN, INT64_MAX);
    EXPECT_TRUE(lit().empty());
}

// A filled marker drawn at once gives the screen that the ring and then the flood fill
// give: every radius up to past the largest one drawn at once, thin and thick, wholly on
// the screen, just fitting and one pixel across an edge, over a blank screen, over
// scattered pixels with and without the marker's colour, across a line of its colour
// that cuts the inside in two and at the end of lines of it; and with drawing and fill
// styles that are not the marker's own.
TEST_F(CircleTest, AFilledCircleIsTheRingAndThenTheFloodFill) {
    std::mt19937 random(26);
    const int colour = 5;
    const auto scatter = [&](int cx, int cy, int reach, bool withColour) {
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) {
                const auto roll = static_cast<int>(random() % 40);
                if (roll < 3) putpixel(x, y, withColour && roll == 0 ? colour : roll + 1);
            }
    };
    struct Style {
        int drawing, pattern, fill;
    };
    const Style marker{colour, 1, colour};
    const Style others[] = {{colour, 2, colour}, {colour, 1, 9}, {9, 1, colour}};
    for (int radius = 0; radius <= 70; ++radius) {
        for (const int thickness : {1, 3}) {
            const int reach = radius + 1;
            // The centre well inside, just fitting at the top left, and one pixel across
            // each edge (the thick rings reach one pixel farther).
            const std::pair<int, int> centres[] = {{320, 240},
                                                   {reach, reach},
                                                   {reach - 1, 240},
                                                   {320, reach - 1},
                                                   {screenWidth - reach, 240},
                                                   {320, screenHeight - reach}};
            for (const auto& [cx, cy] : centres) {
                for (int background = 0; background < 8; ++background) {
                    for (int variant = radius == 6 ? -3 : 0; variant <= 0; ++variant) {
                        const Style& style = variant == 0 ? marker : others[variant + 3];
                        SCOPED_TRACE("radius " + std::to_string(radius) + " thickness " +
                                     std::to_string(thickness) + " at " + std::to_string(cx) + "," +
                                     std::to_string(cy) + " background " +
                                     std::to_string(background) + " style " +
                                     std::to_string(variant));
                        fillScreen(0);
                        if (background == 1) scatter(cx, cy, reach + 2, false);
                        if (background == 2) scatter(cx, cy, reach + 2, true);
                        setlinestyle(0, 0, 1);
                        setcolor(colour);
                        if (background == 3) line(cx - reach - 3, cy + 2, cx + reach + 3, cy - 1);
                        // A curve's line ending at its marker, from four sides.
                        const std::pair<int, int> from[] = {{cx - reach - 3, cy - 1},
                                                            {cx + 2, cy - reach - 3},
                                                            {cx + reach + 3, cy + reach + 2},
                                                            {cx - 1, cy + reach + 3}};
                        if (background >= 4)
                            line(from[background - 4].first, from[background - 4].second, cx, cy);
                        setlinestyle(0, 0, thickness);
                        setcolor(style.drawing);
                        setfillstyle(style.pattern, style.fill);
                        Surface atOnce;
                        {
                            const GraphicsAside aside;
                            filledCircle(cx, cy, radius, colour);
                            atOnce = screenSurface();
                        }
                        circle(cx, cy, radius);
                        floodfill(cx + 1, cy + 1, colour);
                        ASSERT_TRUE(screenSurface().pixels == atOnce.pixels);
                    }
                }
            }
        }
    }
}

// What filledCircleInside says of a marker: the fill paints only the rings and pixels
// of that box, and which of them it paints depends only on which of them already held
// the colour. Two screens that agree on that, and differ anywhere else (the colour
// itself right outside the rings too), come out the same there, and nothing else
// changes; in the middle and with the rings across every edge and corner.
TEST_F(CircleTest, AFilledCircleFillsOnlyWhatItsInsideSays) {
    std::mt19937 random(2026);
    const int colour = 5;
    const auto otherColour = [&] {
        return static_cast<std::uint8_t>((colour + 1 + random() % 15) % 16);
    };
    for (int radius = 0; radius <= 6; ++radius) {
        for (const int thickness : {1, 3}) {
            const std::uint64_t inside = filledCircleInside(radius, thickness == 3);
            if (inside == 0) continue;
            const auto inBox = [&](int cx, int cy, int x, int y) {
                const int column = x - cx + 3, row = y - cy + 3;
                return column >= 0 && column < 8 && row >= 0 && row < 8 &&
                       (inside >> (8 * row + column) & 1u) != 0;
            };
            EXPECT_TRUE(inBox(0, 0, 1, 1)) << "the fill starts inside";
            const std::pair<int, int> centres[] = {{320, 240}, {0, 0},     {1, 240}, {2, 479},
                                                   {639, 3},   {637, 477}, {320, 1}, {400, 478}};
            for (const auto& [cx, cy] : centres) {
                for (int round = 0; round < 40; ++round) {
                    SCOPED_TRACE("radius " + std::to_string(radius) + " thickness " +
                                 std::to_string(thickness) + " at " + std::to_string(cx) + "," +
                                 std::to_string(cy) + " round " + std::to_string(round));
                    // Random pixels around the marker, a third of them the colour; the
                    // second screen keeps which pixels of the inside hold the colour.
                    Surface first = screenSurface(), second;
                    for (int y = cy - 6; y <= cy + 6; ++y) {
                        for (int x = cx - 6; x <= cx + 6; ++x) {
                            if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight)
                                first.pixels[static_cast<std::size_t>(y * screenWidth + x)] =
                                    random() % 3 == 0 ? colour : otherColour();
                        }
                    }
                    second = first;
                    for (int y = cy - 6; y <= cy + 6; ++y)
                        for (int x = cx - 6; x <= cx + 6; ++x) {
                            if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) continue;
                            std::uint8_t& pixel =
                                second.pixels[static_cast<std::size_t>(y * screenWidth + x)];
                            if (!inBox(cx, cy, x, y))
                                pixel = random() % 2 == 0 ? colour : otherColour();
                            else if (pixel != colour)
                                pixel = otherColour();
                        }
                    Surface after[2];
                    const Surface* before[2] = {&first, &second};
                    for (int k = 0; k < 2; ++k) {
                        mutableSurface() = *before[k];
                        setlinestyle(0, 0, thickness);
                        setcolor(colour);
                        setfillstyle(1, colour);
                        filledCircle(cx, cy, radius, colour);
                        after[k] = screenSurface();
                    }
                    // The rings; one of radius 0 is its centre.
                    PixelSet rings;
                    for (int r = thickness == 3 ? radius - 1 : radius;
                         r <= (thickness == 3 ? radius + 1 : radius); ++r) {
                        for (const Pixel& p :
                             visible(r == 0 ? PixelSet{{cx, cy}} : ring(cx, cy, r)))
                            rings.insert(p);
                    }
                    for (int y = 0; y < screenHeight; ++y)
                        for (int x = 0; x < screenWidth; ++x) {
                            const auto i = static_cast<std::size_t>(y * screenWidth + x);
                            const bool near =
                                x >= cx - 6 && x <= cx + 6 && y >= cy - 6 && y <= cy + 6;
                            if (!near) {
                                if (after[0].pixels[i] != first.pixels[i] ||
                                    after[1].pixels[i] != second.pixels[i])
                                    FAIL() << "changed at " << x << "," << y;
                            } else if (rings.count({x, y}) != 0) {
                                ASSERT_EQ(after[0].pixels[i], colour) << x << "," << y;
                                ASSERT_EQ(after[1].pixels[i], colour) << x << "," << y;
                            } else if (inBox(cx, cy, x, y)) {
                                ASSERT_EQ(after[0].pixels[i] == colour,
                                          after[1].pixels[i] == colour)
                                    << x << "," << y;
                                if (after[0].pixels[i] != colour) {
                                    ASSERT_EQ(after[0].pixels[i], first.pixels[i]) << x << "," << y;
                                }
                            } else {
                                ASSERT_EQ(after[0].pixels[i], first.pixels[i]) << x << "," << y;
                                ASSERT_EQ(after[1].pixels[i], second.pixels[i]) << x << "," << y;
                            }
                        }
                }
            }
        }
    }
    // The markers charts draw most: sizes 2 and 3, and 2 with a thick line.
    EXPECT_NE(filledCircleInside(2, false), 0u);
    EXPECT_NE(filledCircleInside(3, false), 0u);
    EXPECT_NE(filledCircleInside(2, true), 0u);
}

}  // namespace
