/*
 * Checks the chart's frame, meaning axes, tick marks, numbers, legends and title, pixel by pixel
 * against pictures drawn from worked-out coordinates. Each test changes a few document settings,
 * takes the chart through drawnChart and compares it whole, by one colour, or at chosen pixels.
 * The helpers below paint the default parts, so a test spells out only what its settings change.
 * The key script holds one key and a chart uses it up, so a test that draws several charts calls
 * startScreen between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "core/menu_state.h"
#include "platform/graphics/graphics.h"
#include "plot/draw_chart.h"
#include "plot/map_to_screen.h"

namespace {

// The frame tests draw no curve: curveCount 0 draws none (a value only a file brings).
class FrameTest : public ChartTest {
  protected:
    // The base class resets the document, so the curve count must be cleared after it.
    void SetUp() override {
        ChartTest::SetUp();
        document.curveCount = 0;
    }
};

// The default axes and their tick marks: origin (320, 240), every mark 24 pixels apart.
void defaultAxesAndTicks() {
    // Leaves colour 15 set, so callers choose the number colour afterwards.
    setcolor(15);
    line(0, 240, 639, 240);
    line(320, 0, 320, 479);
    // Thirteen marks fit on each side: the last ones stand at 320 + 312 = 632 and 320 - 312 = 8.
    for (int x = 344; x <= 639; x += 24) line(x, 238, x, 242);
    for (int x = 296; x >= 0; x -= 24) line(x, 238, x, 242);
    // Ten marks fit above, the tenth exactly on row 0, but only nine below, because 240 + 240 =
    // 480 is one past the last row.
    for (int y = 216; y >= 0; y -= 24) line(318, y, 322, y);
    for (int y = 264; y <= 479; y += 24) line(318, y, 322, y);
}

// The default X numbers: 1 to 13 each side, "-" 6 (10 for two digits) pixels left of the
// negative ones; the loop writes one more "-" for 14, off the screen at x = -26.
void defaultXNumbers() {
    // Paints in the current colour and relies on centred text, as the Y helper does too.
    for (int k = 1; k <= 13; ++k) {
        outtextxy(320 + 24 * k, 248, std::to_string(k));
        outtextxy(320 - 24 * k, 248, std::to_string(k));
    }
    // The sign of -9 stands at 320 - 216 - 6 = 98 and that of -10 at 320 - 240 - 10 = 70.
    for (int k = 1; k <= 14; ++k) outtextxy(320 - 24 * k - (k < 10 ? 6 : 10), 248, "-");
}

// The default Y numbers on the left: 1 to 9 at x = 312 and 10 at 307 above; 1 to 9 at 312
// with "-" at 306 below, and the "-" of 10 that the loop writes at row 480.
void defaultLeftYNumbers() {
    for (int k = 1; k <= 9; ++k) outtextxy(312, 240 - 24 * k, std::to_string(k));
    // Centred on row 0, so the upper part of the number lies above the screen.
    outtextxy(307, 0, "10");
    for (int k = 1; k <= 9; ++k) {
        outtextxy(312, 240 + 24 * k, std::to_string(k));
        outtextxy(306, 240 + 24 * k, "-");
    }
    outtextxy(297, 480, "-");
}

TEST_F(FrameTest, DefaultFrame) {
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        defaultAxesAndTicks();
        setcolor(8);
        outtextxy(312, 248, "0");
        defaultXNumbers();
        defaultLeftYNumbers();
    });
    EXPECT_EQ(firstDifference(chart, expected), "");
}

// The X axis takes its marks and numbers with it, and the origin's "0" moves from row 248 to row
// 240. The X legends keep row 232 although their axis is gone.
TEST_F(FrameTest, WithoutXAxisTheZeroMovesUpAndLegendsAndTitleStay) {
    document.showXAxis = 0;
    document.legendXPlus.assign("XP");
    document.legendXMinus.assign("XM");
    document.legendYPlus.assign("YP");
    document.legendYMinus.assign("YM");
    document.chartTitle.assign("Titul");
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        setcolor(15);
        line(320, 0, 320, 479);
        for (int y = 216; y >= 0; y -= 24) line(318, y, 322, y);
        for (int y = 264; y <= 479; y += 24) line(318, y, 322, y);
        setcolor(8);
        outtextxy(312, 240, "0");
        defaultLeftYNumbers();
        setcolor(7);
        settextjustify(RIGHT_TEXT, CENTER_TEXT);
        outtextxy(639, 232, "XP");
        // Left justification stays in force from here on, so it also places both Y legends and the
        // title.
        settextjustify(LEFT_TEXT, CENTER_TEXT);
        outtextxy(0, 232, "XM");
        outtextxy(326, 4, "YP");
        outtextxy(326, 475, "YM");
        settextstyle(0, HORIZ_DIR, 2);
        setcolor(14);
        outtextxy(0, 16, "Titul");
    });
    EXPECT_EQ(firstDifference(chart, expected), "");
}

// The empty drawing gives a black screen, so this also proves that the origin's "0" goes when both
// axes are off.
TEST_F(FrameTest, NoAxesNoZero) {
    document.showXAxis = 0;
    document.showYAxis = 0;
    const Surface chart = drawnChart();
    EXPECT_EQ(firstDifference(chart, expectedPicture([] {})), "");
}

TEST_F(FrameTest, OnlyXAxisPutsTheZeroUnderTheOrigin) {
    document.showYAxis = 0;
    document.showTicks = 0;
    const Surface chart = drawnChart();
    // One full row of 640 pixels is the X axis alone; a tick or a piece of the Y axis would raise
    // the count.
    EXPECT_EQ(countColour(chart, 15, 0, 0, 639, 479), 640);
    // The rectangle is the 8 x 8 cell of a character centred on (320, 248).
    EXPECT_TRUE(textAt(chart, 320, 248, "0", 8, 1, 1, 316, 244, 323, 251));
}

// Mark k carries 100 k, so the ninth shows 900 at 320 + 216 = 536 and the tenth would need 1000.
// Only the positive half is compared, because the other three steps keep their defaults and their
// numbers are not in the expected picture.
TEST_F(FrameTest, StepHundredNumbersStopBeforeThousand) {
    document.xPlusStep = 100;
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        setcolor(8);
        for (int k = 1; k <= 9; ++k) outtextxy(320 + 24 * k, 248, std::to_string(100 * k));
    });
    // The positive half's numbers, row 244 to 251, right of the "0".
    for (int x = 330; x <= 639; ++x) {
        for (int y = 244; y <= 251; ++y) {
            ASSERT_EQ(chart.at(x, y) == 8, expected.at(x, y) == 8) << x << ", " << y;
        }
    }
    // "900" is 24 pixels wide and centred on 536, so it covers columns 524 to 547 and the search
    // starts right after it.
    EXPECT_EQ(countColour(chart, 8, 548, 244, 639, 251), 0);  // marks 10 to 13 carry none
}

// A step of 0 (only a file brings it): every mark's number is 0, which is not written,
// while the axes, the marks and the origin's "0" stay; the curves are mapped as with a
// step of 1.
TEST_F(FrameTest, StepsOfZeroWriteNoNumbersAndMapAsOne) {
    document.xPlusStep = document.xMinusStep = document.yPlusStep = document.yMinusStep = 0;
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        defaultAxesAndTicks();
        setcolor(8);
        outtextxy(312, 248, "0");
    });
    EXPECT_EQ(firstDifference(chart, expected), "");
    // Set explicitly so that the expected points do not depend on the default ratio. With 24
    // pixels to a unit, 2 units are 48 pixels and 3 are 72; rows grow downwards, so a positive y
    // is subtracted.
    document.curves[1].scaleRatio = 1;
    EXPECT_EQ(mapToScreen(1, 2, 3), (ScreenPoint{320 + 48, 240 - 72}));
    EXPECT_EQ(mapToScreen(1, -2, -3), (ScreenPoint{320 - 48, 240 + 72}));
}

// The places mirror the left-hand ones about column 320: 312 becomes 328 and 307 becomes 333.
// Below the origin the sign comes first, at 328, which pushes the digit out to 334. The Y legends
// change sides as well, from 326 to 316.
TEST_F(FrameTest, NumbersRightMovesYNumbersZeroAndLegends) {
    document.numbersRight = 1;
    document.legendYPlus.assign("YP");
    document.legendYMinus.assign("YM");
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        defaultAxesAndTicks();
        setcolor(8);
        outtextxy(328, 248, "0");
        defaultXNumbers();
        for (int k = 1; k <= 9; ++k) outtextxy(328, 240 - 24 * k, std::to_string(k));
        outtextxy(333, 0, "10");
        for (int k = 1; k <= 9; ++k) outtextxy(334, 240 + 24 * k, std::to_string(k));
        // One sign more than there are digits: the tenth belongs to the mark at row 480, just
        // below the screen.
        for (int k = 1; k <= 10; ++k) outtextxy(328, 240 + 24 * k, "-");
        setcolor(7);
        settextjustify(RIGHT_TEXT, CENTER_TEXT);
        outtextxy(316, 4, "YP");
        outtextxy(316, 475, "YM");
    });
    EXPECT_EQ(firstDifference(chart, expected), "");
}

TEST_F(FrameTest, MinorTicksWithThreeDivisions) {
    document.xPlusTicks = 3;
    const Surface chart = drawnChart();
    // 24 / 3 = 8 pixels, so the first interval has minor marks at 328 and 336, and the second at
    // 352 and 360.
    for (int x : {328, 336, 352, 360}) {
        EXPECT_EQ(chart.at(x, 239), 15) << x;
        EXPECT_EQ(chart.at(x, 241), 15) << x;
        EXPECT_EQ(chart.at(x, 238), 0) << x;  // 3 pixels long, not 5
    }
    EXPECT_EQ(chart.at(344, 238), 15);  // the third falls on the major mark
    // Columns 324 and 332 lie halfway between neighbouring marks and would be lit if the interval
    // were cut into six.
    EXPECT_EQ(chart.at(324, 239), 0);
    EXPECT_EQ(chart.at(332, 239), 0);
    // The negative half has no divisions.
    EXPECT_EQ(chart.at(312, 239), 0);
}

TEST_F(FrameTest, MinorTicksWithTwoDivisionsHalveEachInterval) {
    document.xPlusTicks = 2;
    const Surface chart = drawnChart();
    // 24 / 2 = 12 pixels: one minor mark halfway, the second on the major mark.
    for (int x : {332, 356, 380}) {
        EXPECT_EQ(chart.at(x, 239), 15) << x;
        EXPECT_EQ(chart.at(x, 241), 15) << x;
        EXPECT_EQ(chart.at(x, 238), 0) << x;
    }
    // These are quarter points, such as 320 + 6 and 320 + 18, which four divisions would light.
    for (int x : {326, 338, 350}) EXPECT_EQ(chart.at(x, 239), 0) << x;
    EXPECT_EQ(chart.at(344, 238), 15);
}

// The major marks reach the screen's edges: column 0 and 639, row 0 and 479 each carry
// one when the spacing from the axis lands there.
TEST_F(FrameTest, MajorTicksOnTheScreenEdges) {
    struct Edge {
        const char* what;
        std::int16_t yAxisX, xAxisY;
        int x, y;     // the mark's centre
        bool alongX;  // a mark of the X axis (vertical) or of the Y axis
    };
    // Each row puts one axis a whole number of 24-pixel spacings from an edge: 48 - 2 * 24 = 0,
    // 615 + 24 = 639 and 455 + 24 = 479.
    const Edge edges[] = {
        {"X- on column 0", 48, 240, 0, 240, true},
        {"X+ on column 639", 615, 240, 639, 240, true},
        {"Y+ on row 0", 320, 48, 320, 0, false},
        {"Y- on row 479", 320, 455, 320, 479, false},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        document.yAxisX = e.yAxisX;
        document.xAxisY = e.xAxisY;
        const Surface chart = drawnChart();
        // Offset 0 is left out because the axis itself lights that pixel, with or without a mark.
        for (int d : {-2, -1, 1, 2}) {
            const int x = e.alongX ? e.x : e.x + d;
            const int y = e.alongX ? e.y + d : e.y;
            EXPECT_EQ(chart.at(x, y), 15) << x << ", " << y;
        }
        // Five pixels long, not more.
        EXPECT_EQ(e.alongX ? chart.at(e.x, e.y - 3) : chart.at(e.x - 3, e.y), 0);
        // Gives the next round a new key. The document is not reset by this, but each round sets
        // both axis positions again.
        startScreen("x");
    }
}

TEST_F(FrameTest, MinorTicksOnEveryHalf) {
    // Spacing 24 in 5 divisions: 4.8 pixels, each position rounded once (ties to even).
    document.xMinusTicks = 5;
    document.yPlusTicks = 5;
    document.yMinusTicks = 5;
    document.showXAxis = 1;
    const Surface chart = drawnChart();
    // Negative X from the first mark at 296: 296 + 4.8 j for j = 5..1: 320, 315.2, 310.4, 305.6,
    // 300.8.
    for (int x : {315, 310, 306, 301}) EXPECT_EQ(chart.at(x, 239), 15) << x;
    // These columns catch the wrong rounding: 315.2 rounded up would give 316, and 305.6 cut off
    // would give 305.
    for (int x : {316, 311, 305, 300}) EXPECT_EQ(chart.at(x, 239), 0) << x;
    // Positive Y from the first mark at 216: 220.8, 225.6, 230.4, 235.2, 240.
    for (int y : {221, 226, 230, 235}) EXPECT_EQ(chart.at(319, y), 15) << y;
    // Read on column 319, just left of the axis, since column 320 is lit all the way down by the
    // axis.
    for (int y : {222, 225, 231, 234}) EXPECT_EQ(chart.at(319, y), 0) << y;
    // Negative Y from 240: 244.8, 249.6, 254.4, 259.2, 264.
    for (int y : {245, 250, 254, 259}) EXPECT_EQ(chart.at(321, y), 15) << y;
    EXPECT_EQ(chart.at(318, 245), 0);  // 3 pixels wide
}

TEST_F(FrameTest, CurvesFirstLeaveTheLastCurvesLineStyleToTheAxes) {
    // Two table curves of one point far off the screen draw nothing but set their style.
    document.curveCount = 2;
    // With 0 the curves are drawn before the axes, which therefore inherit the line style set
    // last.
    document.curvesAfterAxes = 0;
    document.showPointValues = 0;
    for (std::size_t c = 1; c <= 2; ++c) {
        document.curves[c].tableInput = 1;
        document.curves[c].table.pointCount = 1;
        document.curves[c].table.tableX[1] = 1000.0f;
        document.curves[c].table.tableY[1] = 1000.0f;
    }
    // Only the second curve gets a special style, so the axes show that the last curve's style is
    // the one that stays.
    document.curves[2].lineStyle = 3;
    document.curves[2].thickLine = 1;
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        setlinestyle(3, 0, 3);
        defaultAxesAndTicks();
        setcolor(8);
        outtextxy(312, 248, "0");
        defaultXNumbers();
        defaultLeftYNumbers();
    });
    EXPECT_EQ(firstDifference(chart, expected), "");
    // A solid line three pixels thick would fill rows 239 to 241 with 1920 pixels, so a lower
    // count proves gaps.
    EXPECT_LT(countColour(chart, 15, 0, 239, 639, 241), 3 * 640);  // dashed
    // Row 239 lies beside a thin axis. With thin lines it would hold at most 27 pixels, from 26
    // ticks and the Y axis, so more than 100 means a thick line.
    EXPECT_GT(countColour(chart, 15, 0, 239, 639, 239), 100);      // thick
}

// At size 2 a character is 16 pixels wide, so 40 of them take exactly 640 and, centred on 320,
// start at column 0.
TEST_F(FrameTest, FortyCharacterTitleSpansTheWidth) {
    document.titleAlign = 1;
    document.chartTitle.assign(std::string(40, 'M'));
    const Surface chart = drawnChart();
    const Surface expected = expectedPicture([] {
        settextstyle(0, HORIZ_DIR, 2);
        setcolor(14);
        outtextxy(320, 16, std::string(40, 'M'));
    });
    EXPECT_EQ(colourDifference(chart, expected, 14), "");
    // Both ends must carry title pixels, which shows that the outer letters are really drawn and
    // not merely absent from both pictures.
    EXPECT_GT(countColour(chart, 14, 0, 0, 7, 31), 0);
    EXPECT_GT(countColour(chart, 14, 632, 0, 639, 31), 0);
}

TEST_F(FrameTest, TitleAlignments) {
    struct Case {
        int align;
        int horizontal;
        int x;
    };
    for (const Case c :
         {Case{0, LEFT_TEXT, 0}, Case{1, CENTER_TEXT, 320}, Case{2, RIGHT_TEXT, 639}}) {
        startScreen("x");
        document.titleAlign = static_cast<std::uint8_t>(c.align);
        document.chartTitle.assign("Graf");
        const Surface chart = drawnChart();
        const Surface expected = expectedPicture([&] {
            settextstyle(0, HORIZ_DIR, 2);
            settextjustify(c.horizontal, CENTER_TEXT);
            setcolor(14);
            outtextxy(c.x, 16, "Graf");
        });
        // Only the title's colour is compared, so the expected picture can leave out the axes and
        // numbers.
        EXPECT_EQ(colourDifference(chart, expected, 14), "") << c.align;
    }
}

// Upright or turned Y legends, each with the numbers on the left and on the right. The direction
// and the anchors change with the first setting, and the second moves the legends across the axis.
// The X legends stay the same in all four rows.
TEST_F(FrameTest, LegendsTable) {
    struct Case {
        int horizontalLegends, numbersRight;
        int direction;
        int plusH, plusV, plusX, plusY;
        int minusH, minusV, minusX, minusY;
    };
    const Case cases[] = {
        {1, 0, HORIZ_DIR, LEFT_TEXT, CENTER_TEXT, 326, 4, LEFT_TEXT, CENTER_TEXT, 326, 475},
        {1, 1, HORIZ_DIR, RIGHT_TEXT, CENTER_TEXT, 316, 4, RIGHT_TEXT, CENTER_TEXT, 316, 475},
        {0, 0, VERT_DIR, CENTER_TEXT, TOP_TEXT, 328, 0, RIGHT_TEXT, BOTTOM_TEXT, 332, 475},
        {0, 1, VERT_DIR, CENTER_TEXT, TOP_TEXT, 312, 0, RIGHT_TEXT, BOTTOM_TEXT, 316, 475},
    };
    for (const Case& c : cases) {
        startScreen("x");
        document.yLegendHorizontal = static_cast<Boolean>(c.horizontalLegends);
        document.numbersRight = static_cast<Boolean>(c.numbersRight);
        document.legendXPlus.assign("Osa X+");
        document.legendXMinus.assign("Osa X-");
        document.legendYPlus.assign("Osa Y+");
        document.legendYMinus.assign("Osa Y-");
        const Surface chart = drawnChart();
        const Surface expected = expectedPicture([&] {
            setcolor(7);
            settextjustify(RIGHT_TEXT, CENTER_TEXT);
            outtextxy(639, 232, "Osa X+");
            settextjustify(LEFT_TEXT, CENTER_TEXT);
            outtextxy(0, 232, "Osa X-");
            // Set after the X legends are drawn, because a vertical direction would turn them too.
            settextstyle(0, c.direction, 1);
            settextjustify(c.plusH, c.plusV);
            outtextxy(c.plusX, c.plusY, "Osa Y+");
            settextjustify(c.minusH, c.minusV);
            outtextxy(c.minusX, c.minusY, "Osa Y-");
        });
        EXPECT_EQ(colourDifference(chart, expected, 7), "")
            << c.horizontalLegends << c.numbersRight;
    }
}

// The legend has a text, so the absence of colour 7 comes from the switch and not from an empty
// string.
TEST_F(FrameTest, LegendsOffAndColours) {
    document.showAxisLabels = 0;
    document.legendXPlus.assign("XP");
    document.axisColour = 2;
    document.numberColour = 3;
    document.backgroundColour = 1;
    const Surface chart = drawnChart();
    EXPECT_EQ(countColour(chart, 7, 0, 0, 639, 479), 0);
    EXPECT_EQ(chart.background, 1);
    // Column 0 of row 240 is the left end of the X axis.
    EXPECT_EQ(chart.at(0, 240), 2);
    EXPECT_TRUE(textAt(chart, 312, 248, "0", 3, 1, 1, 308, 244, 315, 251));
}

TEST_F(FrameTest, TicksOff) {
    document.showTicks = 0;
    const Surface chart = drawnChart();
    // The first two pixels are the outer ends of the nearest marks, clear of both axes. The third
    // lies on the X axis at the same column and must stay lit.
    EXPECT_EQ(chart.at(344, 238), 0);
    EXPECT_EQ(chart.at(318, 216), 0);
    EXPECT_EQ(chart.at(344, 240), 15);
}

TEST_F(FrameTest, AfterTheKeyTheScreenIsClearedAndTheStateReset) {
    document.backgroundColour = 3;
    // The returned picture is ignored: it was taken at the key wait, while the checks below read
    // the screen as drawChart left it.
    drawnChart();
    EXPECT_EQ(screenSurface().background, 0);
    EXPECT_EQ(countColour(screenSurface(), 0, 0, 0, 639, 479), 640 * 480);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
}

// Calls drawChart directly, because drawnChart would set the right slot and key itself. Each call
// has just one of the two wrong, so either alone must be enough to stop it; no snapshot means that
// no key was waited for.
TEST_F(FrameTest, OtherSlotOrKeyDoesNothing) {
    menu.selected = 4;
    menu.lastKey = keyEnter;
    drawChart();
    menu.selected = 5;
    menu.lastKey = 'M';
    drawChart();
    EXPECT_TRUE(backend->snapshots().empty());
}

}  // namespace
