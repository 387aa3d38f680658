#include "plot/curve_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "core/run_observer.h"
#include "platform/graphics/graphics.h"
#include "plot/float48.h"

namespace {

struct Seen {
    long double x, y;
    ScreenPoint pixel;
};
std::vector<Seen> samples;
std::vector<Seen> marked;

// Sees every sample and every marked point of the sweep.
struct SweepWatcher : RunObserver {
    bool watchesSweep() const override { return true; }
    void sweepSample(int, long double x, long double y) override { samples.push_back({x, y, {}}); }
    void markedPoint(int, long double x, long double y, Coord px, Coord py) override {
        marked.push_back({x, y, {px, py}});
    }
};
SweepWatcher watcher;

class SweepTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        samples.clear();
        marked.clear();
        setRunObserver(&watcher);
    }
    void TearDown() override {
        setRunObserver(nullptr);
        ChartTest::TearDown();
    }
    static CurveSettings& curve1() { return document.curves[1]; }
    static void table(std::vector<std::pair<float, float>> points) {
        CurveSettings& c = curve1();
        c.tableInput = 1;
        c.table.pointCount = static_cast<std::uint8_t>(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            c.table.tableX[j + 1] = points[j].first;
            c.table.tableY[j + 1] = points[j].second;
        }
    }
    static std::vector<double> markedX() {
        std::vector<double> xs;
        for (const Seen& m : marked) xs.push_back(static_cast<double>(m.x));
        return xs;
    }
};

// Every pixel of the line from a to b (drawn alone, solid and thin) has colour in s, or
// the colour of something drawn over it later.
bool lineIn(const Surface& s, Coord x1, Coord y1, Coord x2, Coord y2, int colour, int over = -1) {
    const Surface alone = ChartTest::expectedPicture([&] {
        setcolor(colour);
        line(x1, y1, x2, y2);
    });
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (alone.at(x, y) == colour && s.at(x, y) != colour && s.at(x, y) != over) {
                std::cerr << "line pixel (" << x << ", " << y << ") is " << int{s.at(x, y)} << "\n";
                return false;
            }
        }
    }
    return true;
}

// The red label pixels in the box equal those of the texts drawn alone, left/centre.
bool redLabels(const Surface& s, const std::vector<std::pair<ScreenPoint, std::string>>& texts,
               int x1, int y1, int x2, int y2, int horizontal = LEFT_TEXT) {
    const Surface alone = ChartTest::expectedPicture([&] {
        settextjustify(horizontal, CENTER_TEXT);
        setcolor(4);
        for (const auto& [p, text] : texts) outtextxy(p.x, p.y, text);
    });
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if ((alone.at(x, y) == 4) != (s.at(x, y) == 4)) return false;
        }
    }
    return true;
}

TEST_F(SweepTest, DefaultCurveSamplesAndMarkers) {
    drawnChart();
    EXPECT_EQ(samples.size(), 927u);
    ASSERT_FALSE(samples.empty());
    EXPECT_NEAR(static_cast<double>(samples.back().x), 10.0, 1e-6);
    const std::vector<double> expected = {-10,  -9.02, -8.02, -7.02, -6.02, -5,   -4,
                                          -3,   -2,    -1,    1,     2,     3,    4,
                                          5.02, 6.02,  7.02,  8.02,  9.02,  10.02};
    const std::vector<double> seen = markedX();
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6) << i;
    // The closing point carries the last sample's value.
    EXPECT_EQ(marked.back().y, samples.back().y);
    EXPECT_NEAR(static_cast<double>(marked.back().y), 5 * std::sin(10.0), 1e-6);
}

TEST_F(SweepTest, DefaultCurveLabels) {
    // The title's justification (left/centre) is in force when the curves come last.
    const Surface chart = drawnChart();
    // x = -4: 5 sin(-4) = 3.78 at (224, 149): "4".
    EXPECT_TRUE(redLabels(chart, {{{216, 141}, "4"}}, 210, 135, 230, 147));
    // x = -3: -0.71 at (248, 257): "1" and a "-".
    EXPECT_TRUE(redLabels(chart, {{{240, 249}, "1"}, {{234, 249}, "-"}}, 228, 243, 250, 255));
    // x = -10: 2.72 at (80, 175): "3".
    EXPECT_TRUE(redLabels(chart, {{{72, 167}, "3"}}, 66, 161, 86, 173));
    // The closing point x = 10.02 with the value -2.72 at (560, 305): "3" and a "-".
    EXPECT_TRUE(redLabels(chart, {{{552, 297}, "3"}, {{546, 297}, "-"}}, 540, 291, 562, 303));
}

TEST_F(SweepTest, DefaultCurveJumpsStraightFromMinusHalfToOne) {
    const Surface chart = drawnChart();
    // The last sample before the jump, x = -0.500000000164 (5 sin x = -2.397), is at
    // (308, 298); the next, x = 1 (4.207), at (344, 139).
    EXPECT_TRUE(lineIn(chart, 308, 298, 344, 139, 1));
    // Column 326 (x = 0.25) meets the straight line near row 218 and nothing of the sine
    // (which would stand near row 210).
    for (int y = 0; y < screenHeight; ++y) {
        if (y >= 215 && y <= 222) continue;
        EXPECT_NE(chart.at(326, y), 1) << y;
    }
}

TEST_F(SweepTest, YIntervalCut) {
    curve1().intervalYMinus = -3;
    curve1().intervalYPlus = 3;
    const Surface chart = drawnChart();
    // Every first sample outside +-3 and every first sample back inside is marked.
    bool outside = false;
    std::size_t transitions = 0;
    for (const Seen& s : samples) {
        const bool out = s.y < -3 || s.y > 3;
        if (out != outside) {
            ++transitions;
            bool found = false;
            for (const Seen& m : marked) found = found || (m.x == s.x && m.y == s.y);
            EXPECT_TRUE(found) << static_cast<double>(s.x);
        }
        outside = out;
    }
    EXPECT_GE(transitions, 10u);  // six arcs beyond +-3 between -10 and 10
    // Nothing is drawn of the curve beyond +-3.4 (rows above 158 or below 322) but the
    // labels; with the default interval the peaks reach rows 120 and 360. The one
    // exception is the marker of the sample after the jump to x = 1 (4.21, at (344, 139)),
    // the first sample outside after -0.5.
    EXPECT_EQ(countColour(chart, 1, 0, 0, 639, 158), countColour(chart, 1, 340, 135, 348, 143));
    EXPECT_GT(countColour(chart, 1, 340, 135, 348, 143), 0);
    EXPECT_EQ(countColour(chart, 1, 0, 322, 639, 479), 0);
    EXPECT_GT(countColour(chart, 4, 0, 160, 639, 320), 0);
}

TEST_F(SweepTest, DefaultIntervalReachesThePeaks) {
    const Surface chart = drawnChart();
    EXPECT_GT(countColour(chart, 1, 0, 0, 639, 130), 0);
    EXPECT_GT(countColour(chart, 1, 0, 350, 639, 479), 0);
}

TEST_F(SweepTest, PointsWithPrecisionOne) {
    document.plotAsPoints = 1;
    document.precision = 1;
    document.showPointValues = 0;
    const Surface chart = drawnChart();
    std::vector<double> xs;
    for (const Seen& s : samples) xs.push_back(static_cast<double>(s.x));
    const std::vector<double> expected = {-10, -9, -8, -7, -6, -5, -4, -3, -2, -1,
                                          1,   2,  3,  4,  5,  6,  7,  8,  9};
    EXPECT_EQ(xs, expected);
    const std::vector<double> marks = markedX();
    ASSERT_EQ(marks.size(), 20u);
    EXPECT_EQ(marks.back(), 10.0);
    EXPECT_EQ(marked.back().y, samples.back().y);
    // No line joins the points: between x = -10 (column 80) and -9 (column 104) only
    // the markers (radius 2) stand.
    EXPECT_EQ(countColour(chart, 1, 84, 0, 100, 479), 0);
    EXPECT_GT(countColour(chart, 1, 78, 0, 82, 479), 0);
    // Nothing at x = 0.
    EXPECT_EQ(countColour(chart, 1, 316, 0, 324, 479), 0);
}

// X intervals and precisions beyond the editors' ranges come from files; they are
// swept as they are, from intervalXMinus by steps of 1 / precision.
TEST_F(SweepTest, FileIntervalsAndPrecisionsAreSweptAsTheyAre) {
    struct Case {
        std::int32_t from, to, precision;
        std::vector<double> sampled;  // the samples' x
        double closing;               // the closing point's x
    };
    constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {-150000, -149997, 1, {-150000, -149999, -149998}, -149997},
        {int32Max - 3, int32Max, 1, {int32Max - 3.0, int32Max - 2.0, int32Max - 1.0}, int32Max},
        // Next to -2^31 the 40-bit grid is 2^-9 apart: a step of 2^-31 no longer moves
        // the position, and the sweep ends at its first sample.
        {int32Min, int32Max, int32Max, {double{int32Min}}, double{int32Min}},
    };
    for (const Case& c : cases) {
        startScreen("x");
        samples.clear();
        marked.clear();
        document.precision = c.precision;
        curve1().intervalXMinus = c.from;
        curve1().intervalXPlus = c.to;
        drawnChart();
        std::vector<double> xs;
        for (const Seen& seen : samples) xs.push_back(static_cast<double>(seen.x));
        EXPECT_EQ(xs, c.sampled) << c.from << ".." << c.to << " at " << c.precision;
        ASSERT_FALSE(marked.empty());
        EXPECT_EQ(static_cast<double>(marked.back().x), c.closing);
    }
}

// Above the editors' 55000 a precision makes as many samples as the 40-bit
// accumulation of its step gives.
TEST_F(SweepTest, PrecisionAbove55000) {
    document.precision = 60000;
    curve1().intervalXMinus = 1;
    curve1().intervalXPlus = 2;
    document.showPointValues = 0;
    long double x = 1;
    std::size_t expected = 0;
    while (x < 2) {
        ++expected;
        x = roundToFloat48(x + 1.0L / 60000);
    }
    drawnChart();
    EXPECT_EQ(samples.size(), expected);
    EXPECT_GT(samples.size(), 59990u);
    EXPECT_EQ(marked.back().x, x);
}

TEST_F(SweepTest, StartAtOrigin) {
    curve1().startAtOrigin = 1;
    const Surface chart = drawnChart();
    // A label ("1" of x = -6.02 at (168, 201)) is written over it later.
    EXPECT_TRUE(lineIn(chart, 320, 240, 80, 175, 1, 4));
    // Without it the line begins at the first sample.
    startScreen("x");
    curve1().startAtOrigin = 0;
    EXPECT_FALSE(lineIn(drawnChart(), 320, 240, 80, 175, 1, 4));
}

TEST_F(SweepTest, TableOfThreePoints) {
    table({{1, 1}, {2, 4}, {3, 9}});
    const Surface chart = drawnChart();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(markedX(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(marked.back().y, 9.0L);
    EXPECT_TRUE(lineIn(chart, 344, 216, 368, 144, 1));
    EXPECT_TRUE(lineIn(chart, 368, 144, 392, 24, 1));
}

TEST_F(SweepTest, TableStopsAtIntervalXPlus) {
    table({{1, 1}, {2, 4}, {3, 9}});
    curve1().intervalXPlus = 2;
    const Surface chart = drawnChart();
    EXPECT_EQ(markedX(), (std::vector<double>{1, 2}));
    EXPECT_EQ(countColour(chart, 1, 386, 18, 398, 30), 0);  // point 3 at (392, 24) is not drawn
}

TEST_F(SweepTest, TableFirstPointRaisedToIntervalXMinus) {
    table({{-20, 2}, {5, 2}});
    drawnChart();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].x, -10.0L);
    EXPECT_EQ(samples[0].y, 2.0L);
    EXPECT_EQ(markedX(), (std::vector<double>{-10, 5}));
}

TEST_F(SweepTest, TableOfOnePoint) {
    table({{2, 3}});
    const Surface chart = drawnChart();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(markedX(), (std::vector<double>{2, 2}));
    // Its marker at (368, 168) and nothing else of colour 1.
    EXPECT_EQ(countColour(chart, 1, 366, 166, 370, 170), countColour(chart, 1, 0, 0, 639, 479));
    EXPECT_GT(countColour(chart, 1, 366, 166, 370, 170), 0);
}

TEST_F(SweepTest, PointOnTheOutermostRowIsNotDrawnButLabelled) {
    // Point 2 at (2, -1) maps to row 479 with 239 pixels per unit below the axis.
    document.yMinusSpacing = 239;
    table({{1, 1}, {2, -1}});
    const Surface chart = drawnChart();
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[1].pixel, (ScreenPoint{368, 479}));
    EXPECT_EQ(countColour(chart, 1, 364, 470, 372, 479), 0);  // no marker
    EXPECT_NE(chart.at(356, 347), 1);                         // no line towards it
    EXPECT_TRUE(redLabels(chart, {{{360, 471}, "1"}, {{354, 471}, "-"}}, 348, 465, 370, 477));
}

TEST_F(SweepTest, SquareMarkerOfSize100) {
    table({{0, 0}});
    curve1().markerKind = 2;
    curve1().markerSize = 100;
    const Surface chart = drawnChart();
    EXPECT_EQ(countColour(chart, 1, 220, 140, 420, 340), 201 * 201);
    EXPECT_EQ(countColour(chart, 1, 0, 0, 639, 479), 201 * 201);
}

TEST_F(SweepTest, UnfilledCircleAndPixelMarkers) {
    table({{0, 0}});
    curve1().fillMarker = 0;
    curve1().markerSize = 5;
    Surface chart = drawnChart();
    EXPECT_EQ(chart.at(325, 240), 1);
    EXPECT_NE(chart.at(322, 242), 1);  // not filled
    startScreen("x");
    curve1().markerKind = 0;
    chart = drawnChart();
    EXPECT_EQ(countColour(chart, 1, 0, 0, 639, 479), 1);
}

TEST(PointLabel, LastThreeDigits) {
    struct Case {
        long double y;
        std::int32_t ratio;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {1234, 1, "234"}, {1005, 1, "5"},  {2000, 1, ""},     {-0.4L, 1, ""},  {-0.6L, 1, "1"},
        {2.5L, 1, "2"},   {3.5L, 1, "4"},  {2.5L, 2, "5"},    {-7, 1, "7"},    {std::ldexp(1.0L, 70), 1, "424"},
        {4.2e9L, 1, ""},  {123456789012.0L, 1, "12"},       {3, -2, "6"},    {3, 0, ""},
        {0x1p40L - 0.5L, 1, "776"}, {0x1p40L + 1.5L, 1, "778"}, {4.5L, 1, "4"}, {-5.5L, 3, "16"},
    };
    // clang-format on
    // The fast sweep's rounding from the significand gives the same texts, past 2^40 too.
    for (const Case& c : cases) {
        for (const Rounding rounding : {Rounding::Library, Rounding::Significand})
            EXPECT_EQ(pointLabelText(c.y, c.ratio, rounding), c.text)
                << static_cast<double>(c.y) << " rounding " << static_cast<int>(rounding);
    }
}

TEST_F(SweepTest, MinusSignOnlyBelowMinusHalf) {
    for (const float y : {-0.4f, -0.6f}) {
        startScreen("x");
        table({{1, y}});
        curve1().intervalYMinus = -10;
        const Surface chart = drawnChart();
        // The point at (344, 250 or 254), its label row 8 above.
        const Coord py = y < -0.5f ? 254 : 250;
        std::vector<std::pair<ScreenPoint, std::string>> texts;
        if (y < -0.5f) texts = {{{336, py - 8}, "1"}, {{330, py - 8}, "-"}};
        EXPECT_TRUE(
            redLabels(chart, texts, 320, static_cast<int>(py) - 14, 350, static_cast<int>(py) - 2))
            << y;
    }
}

TEST_F(SweepTest, LabelsCentredWhenCurvesComeFirst) {
    document.curvesAfterAxes = 0;
    table({{1, 1}});
    const Surface chart = drawnChart();
    EXPECT_TRUE(redLabels(chart, {{{336, 208}, "1"}}, 326, 200, 346, 216, CENTER_TEXT));
}

TEST_F(SweepTest, LabelsTakeTheLastLegendsJustificationWithoutTitle) {
    document.showTitle = 0;
    document.numbersRight = 1;  // horizontal Y legends right/centre
    table({{1, 1}});
    const Surface chart = drawnChart();
    EXPECT_TRUE(redLabels(chart, {{{336, 208}, "1"}}, 320, 200, 346, 216, RIGHT_TEXT));
}

TEST_F(SweepTest, OutsideSegmentIsRed) {
    table({{1, 1}, {2, 20}, {3, 1}});
    const Surface chart = drawnChart();
    // The segment towards the first outside sample (2, 20) at row -240 is off screen, so
    // nothing red leaves (344, 216); the point back inside is marked but not joined.
    EXPECT_EQ(markedX(), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(lineIn(chart, 344, 216, 392, 216, 1));
}

TEST_F(SweepTest, RedSegmentToTheFirstOutsideSample) {
    curve1().intervalYPlus = 2;
    table({{1, 1}, {2, 3}, {4, 1}});
    const Surface chart = drawnChart();
    // From (344, 216) to (368, 168) in red; the line to (416, 216) is not drawn.
    EXPECT_GT(countColour(chart, 4, 350, 180, 362, 204), 0);
    EXPECT_EQ(countColour(chart, 1, 380, 180, 410, 210), 0);
}

TEST(SweepSettings, HostileValuesHeld) {
    document = {};
    resetDocument();
    document.precision = 0;
    EXPECT_EQ(sweepStep(), 1.0L);
    document.precision = -7;
    EXPECT_EQ(sweepStep(), 1.0L);
    // Above the editors' 55000 a precision is taken as it is.
    document.precision = 1 << 30;
    EXPECT_EQ(sweepStep(), 0x1p-30L);
    document.curveCount = 200;
    EXPECT_EQ(curvesToDraw(), 10);
    document.curves[1].table.pointCount = 200;
    EXPECT_EQ(tablePointCount(document.curves[1]), 10);
    document.curves[1].lineStyle = 9;
    EXPECT_EQ(curveLineStyle(document.curves[1]), 0);
}

}  // namespace
