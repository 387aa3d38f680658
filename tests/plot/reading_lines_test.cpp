/*
 * Checks the reading line, which runs up or down from the X axis at a chosen x until it meets a
 * target colour, prints the value there and runs back to the Y axis. The fixture sets up one flat
 * curve, and each chart test changes settings before it draws. Some tests compare the whole
 * picture with hand-computed pixels laid over the same chart without its reading line, others
 * probe single pixels. With the axes at column 320 and row 240 and 24 pixels to a unit, x = 1 is
 * column 344 and y = 2 is row 192. The last tests call readingText() without drawing.
 */
#include "plot/reading_lines.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "core/number_text.h"
#include "platform/graphics/graphics.h"

namespace {

// The worked example: a table curve 1 from (-5, 2) to (5, 2) in colour 1 along row 192,
// its reading line at x = 1 looking for colour 1 in both directions.
class ReadingTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        CurveSettings& c = document.curves[1];
        c.tableInput = 1;
        // Points are stored from index 1, so a count of 2 covers entries 1 and 2.
        c.table.pointCount = 2;
        c.table.tableX[1] = -5;
        c.table.tableY[1] = 2;
        c.table.tableX[2] = 5;
        c.table.tableY[2] = 2;
        c.readingX = 1;
        c.readingOn = 1;
    }
    // The chart without any reading line.
    Surface baseChart() {
        // Call this after the test's own settings, so that base has the same curve. It leaves
        // readingOn set and the screen started again, ready for drawnChart() to add the reading
        // line.
        startScreen("x");
        document.curves[1].readingOn = 0;
        const Surface base = drawnChart();
        document.curves[1].readingOn = 1;
        startScreen("x");
        return base;
    }
    // base with every pixel of colour that overlay paints set to that colour.
    static Surface withOverlay(Surface base, const std::function<void()>& overlay, int colour) {
        // The overlay is painted on a picture of its own, and only its pixels of the given colour
        // are carried over, so its background does not wipe out the chart.
        const Surface top = expectedPicture(overlay);
        for (std::size_t i = 0; i < base.pixels.size(); ++i) {
            if (top.pixels[i] == colour) base.pixels[i] = static_cast<std::uint8_t>(colour);
        }
        return base;
    }
};

TEST_F(ReadingTest, WorkedExamplePixelByPixel) {
    const Surface base = baseChart();
    const Surface chart = drawnChart();
    const Surface expected = withOverlay(
        base,
        [] {
            // The curve is met at row 192, 48 above the axis. The line goes one pixel past it, to
            // 191, and that is the row of the run back to column 320. The part below the axis
            // meets nothing and still reaches row 479.
            for (int y = 239; y >= 193; --y) putpixel(344, y, 1);
            putpixel(344, 192, 1);
            putpixel(344, 191, 1);
            setcolor(1);
            outtextxy(344, 187, "2.0000");
            for (int x = 343; x >= 320; --x) putpixel(x, 191, 1);
            for (int y = 241; y <= 479; ++y) putpixel(344, y, 1);
        },
        1);
    EXPECT_EQ(firstDifference(chart, expected), "");
}

TEST_F(ReadingTest, UpwardOnlyWithNothingAboveDrawsNothing) {
    // Both points move to y = -2, row 240 + 48 = 288, so a search upwards has no curve to meet.
    document.curves[1].table.tableY[1] = -2;
    document.curves[1].table.tableY[2] = -2;
    document.curves[1].readingDirection = 1;
    const Surface base = baseChart();
    EXPECT_EQ(firstDifference(drawnChart(), base), "");
}

TEST_F(ReadingTest, DownwardOnlyFindsTheCurveBelow) {
    document.curves[1].table.tableY[1] = -2;
    document.curves[1].table.tableY[2] = -2;
    document.curves[1].readingDirection = 2;
    const Surface base = baseChart();
    const Surface chart = drawnChart();
    const Surface expected = withOverlay(
        base,
        [] {
            // This mirrors the upward case: the curve is met at row 288 and the run back lies one
            // pixel beyond, on 289.
            for (int y = 241; y <= 288; ++y) putpixel(344, y, 1);
            putpixel(344, 289, 1);
            setcolor(1);
            outtextxy(344, 295, "-2.0000");
            for (int x = 343; x >= 320; --x) putpixel(x, 289, 1);
        },
        1);
    EXPECT_EQ(firstDifference(chart, expected), "");
}

TEST_F(ReadingTest, IntervalBoundsAreExclusive) {
    for (const float x : {-10.0f, 10.0f}) {
        document.curves[1].readingX = x;
        const Surface base = baseChart();
        EXPECT_EQ(firstDifference(drawnChart(), base), "") << x;
    }
    // 4.5 lies inside the interval and within the table's -5 to 5, so there is a curve to meet and
    // the picture must change.
    document.curves[1].readingX = 4.5f;
    const Surface base = baseChart();
    EXPECT_NE(firstDifference(drawnChart(), base), "");
}

TEST_F(ReadingTest, OtherSlotsAndTargetsFromAFile) {
    // Slot 7 above curveCount is drawn and finds curve 1's colour.
    document.curves[7].readingOn = 1;
    document.curves[7].readingX = 1;
    document.curves[7].readingTarget = 1;
    document.curves[7].readingColour = 9;
    document.curves[1].readingOn = 0;
    Surface chart = drawnChart();
    // Row 200 lies between the axis and the curve at row 192, so only the reading line can colour
    // it.
    EXPECT_EQ(chart.at(344, 200), 9);
    // Targets 0 and 11 have no colour: nothing is drawn.
    for (const std::uint8_t target : {std::uint8_t{0}, std::uint8_t{11}}) {
        // A fresh screen for each target keeps colour 9 from the drawing before out of the count.
        startScreen("x");
        document.curves[7].readingTarget = target;
        chart = drawnChart();
        EXPECT_EQ(countColour(chart, 9, 0, 0, 639, 479), 0) << int{target};
    }
}

TEST_F(ReadingTest, DottedPatternContinuesIntoTheHorizontalPart) {
    document.curves[1].readingDotted = 1;
    const Surface chart = drawnChart();
    // Upwards: steps 2, 4, ... (rows 238, 236, ...) set; 239 keeps the tick mark.
    EXPECT_EQ(chart.at(344, 239), 15);
    // The step of a row above the axis is 240 - y, and odd steps are gaps: row 237 is step 3 and
    // shows the background.
    EXPECT_EQ(chart.at(344, 238), 1);
    EXPECT_EQ(chart.at(344, 237), 0);
    EXPECT_EQ(chart.at(344, 236), 1);
    EXPECT_EQ(chart.at(344, 193), 0);  // step 47
    EXPECT_EQ(chart.at(344, 191), 1);  // the meeting point's two pixels
    // The hit came at step 48, so the run back dots 343, 341, ..., 321.
    EXPECT_EQ(chart.at(343, 191), 1);
    EXPECT_EQ(chart.at(342, 191), 0);
    EXPECT_EQ(chart.at(321, 191), 1);
    EXPECT_EQ(chart.at(320, 191), 15);  // the Y axis stays
    // Downwards from step 1: row 241 (the tick) unchanged, 242 set, 300 set, 301 not.
    EXPECT_EQ(chart.at(344, 241), 15);
    EXPECT_EQ(chart.at(344, 242), 1);
    EXPECT_EQ(chart.at(344, 300), 1);
    // Row 301 is step 61 below the axis, an odd one, while 300 is step 60.
    EXPECT_EQ(chart.at(344, 301), 0);
}

TEST_F(ReadingTest, NegativeReadingXRunsBackRightwards) {
    document.curves[1].readingX = -1;
    document.curves[1].readingDirection = 1;
    const Surface chart = drawnChart();
    // x = -1 is column 320 - 24 = 296, so the run back goes right and ends on the axis column.
    EXPECT_EQ(chart.at(296, 200), 1);
    for (int x = 297; x <= 320; ++x) EXPECT_EQ(chart.at(x, 191), 1) << x;
    EXPECT_NE(chart.at(321, 191), 1);
}

TEST_F(ReadingTest, ReadingXOnTheAxisColumnGetsOneDotBeside) {
    document.curves[1].readingX = 0.01f;  // 0.24 pixels: rounds onto the axis column
    document.curves[1].readingDirection = 1;
    // The Y axis would share column 320 with the reading line.
    document.showYAxis = 0;
    const Surface chart = drawnChart();
    EXPECT_EQ(chart.at(320, 200), 1);
    EXPECT_EQ(chart.at(319, 191), 1);
    EXPECT_NE(chart.at(318, 191), 1);
}

// h is a screen row and spacing the pixels per step. The value is (240 - h) / spacing: an exact
// whole number gets four zeros, another value three decimals, cut off and not rounded, so row 191
// gives 49 / 24 = 2.0416... and "2.041".
struct TextCase {
    int h;
    int spacing;
    const char* text;
};

TEST(ReadingText, PrintedValues) {
    // clang-format off
    const TextCase cases[] = {
        {192, 24, "2.0000"}, {191, 24, "2.041"}, {228, 24, "0.500"}, {252, 24, "0.500"},
        {276, 24, "-1.500"}, {239, 479, "0.002"}, {240, 24, "0.0000"}, {216, 24, "1.0000"},
        {234, 24, "0.250"},  {239, 24, "0.041"},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        document = {};
        resetDocument();
        document.yPlusSpacing = static_cast<std::uint16_t>(c.spacing);
        document.yMinusSpacing = static_cast<std::uint16_t>(c.spacing);
        EXPECT_EQ(readingText(c.h), c.text) << c.h << " " << c.spacing;
    }
}

TEST(ReadingText, StepsAndHostileScales) {
    document = {};
    resetDocument();
    document.yPlusStep = 5;
    // 12 rows above the axis times step 5, over spacing 24, is 2.5.
    EXPECT_EQ(readingText(228), "2.500");
    document.yPlusSpacing = 0;  // counts as 1
    EXPECT_EQ(readingText(239), "5.0000");
    // This puts the axis far above the screen, so row 479 is 33247 rows below it and the minus
    // step and spacing apply.
    document.xAxisY = -32768;
    document.yMinusStep = 65535;
    document.yMinusSpacing = 1;
    // d * step = -33247 * 65535 wraps as a 32-bit integer.
    const auto wrapped =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(std::int64_t{-33247} * 65535));
    // The product -2178842145 is below the 32-bit range and wraps to 2116125151, which a spacing
    // of 1 leaves whole.
    EXPECT_EQ(readingText(479), formatNumber(wrapped) + ".0000");
}

}  // namespace
