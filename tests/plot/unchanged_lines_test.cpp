// Curves that share a path are painted from the calls kept for the first of them; a
// solid thin curve leaves out the lines that its own earlier calls make changeless.
// Curve 2 painted that way must leave exactly the screen and graphics state that the
// reference sweep of both curves leaves, on charts where many lines are left out.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/document_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"
#include "plot/curve_sweep.h"
#include "plot/fast_sweep.h"
#include "plot/sweep_paint.h"
#include "plot/unchanged_lines.h"
#include "support/headless_screen.h"

namespace {

class UnchangedLinesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(openHeadlessScreen(backend)); }
    void TearDown() override { closeHeadlessScreen(); }
    ScriptBackend backend{""};
};

void startChart(int justification) {
    cleardevice();
    graphicsState() = GraphicsState{};
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(justification, 1);
    sweep = CurveSweep{};
}

struct Case {
    const char* name;
    std::function<void()> setUp;
    int justification = CENTER_TEXT;
};

CurveSettings& curve(int c) { return document.curves[static_cast<std::size_t>(c)]; }

void widestScale() {
    document.xPlusSpacing = document.xMinusSpacing = 2;
    document.xPlusStep = document.xMinusStep = 100;
    document.precision = 55000;
}

// A scale of about four units a column: the curve comes back over the columns of its
// earlier markers and labels many times.
void narrowScale() {
    document.xPlusSpacing = document.xMinusSpacing = 24;
    document.xPlusStep = document.xMinusStep = 100;
    document.precision = 1000;
    for (int c = 1; c <= 2; ++c) {
        curve(c).intervalXMinus = -60;
        curve(c).intervalXPlus = 60;
        curve(c).intervalYMinus = -3;
        curve(c).intervalYPlus = 3;
    }
}

const Case cases[] = {
    // Red three-digit labels reach back over the column of their point, which the
    // curve crosses again and again at the widest scale.
    {"labels under later lines",
     [] {
         widestScale();
         document.yPlusStep = document.yMinusStep = 100;
         for (int c = 1; c <= 2; ++c) {
             curve(c).scaleRatio = 100;
             curve(c).intervalXMinus = -6;
             curve(c).intervalXPlus = 6;
             curve(c).intervalYMinus = -3;
             curve(c).intervalYPlus = 3;
         }
     }},
    {"labels at a narrow scale", [] { narrowScale(); }, LEFT_TEXT},
    // Squares filled with the background over lines drawn again later; curve 1 dashed
    // and thick with single-pixel markers.
    {"empty squares under later lines",
     [] {
         narrowScale();
         document.showPointValues = 0;
         curve(1).lineStyle = 3;
         curve(1).thickLine = 1;
         curve(1).markerKind = 0;
         curve(2).markerKind = 2;
         curve(2).markerSize = 3;
         curve(2).fillMarker = 0;
     }},
    // Columns crossed again and again, at the widest scale.
    {"dense columns",
     [] {
         widestScale();
         curve(1).intervalXMinus = curve(2).intervalXMinus = -6;
         curve(1).intervalXPlus = curve(2).intervalXPlus = 6;
         curve(1).intervalYMinus = curve(2).intervalYMinus = -3;
         curve(1).intervalYPlus = curve(2).intervalYPlus = 3;
     }},
    // Lines between neighbouring pixels, drawn back over themselves along the sine.
    {"default scale at a fine precision",
     [] {
         document.precision = 2000;
         curve(2).lineColour = 12;
         curve(2).markerSize = 1;
     }},
};

TEST_F(UnchangedLinesTest, LeftOutLinesChangeNothing) {
    for (const Case& c : cases) {
        resetDocument();
        document.curveCount = 2;
        curve(2).lineColour = 14;
        c.setUp();
        ASSERT_EQ(curveLineStyle(curve(2)), 0) << c.name;
        ASSERT_EQ(curve(2).thickLine, 0) << c.name;

        startChart(c.justification);
        drawCurvesReference();
        const Surface expected = screenSurface();
        const GraphicsState expectedState = graphicsState();

        startChart(c.justification);
        PaintRecord record;
        startPaintRecord(record, markerReach(curve(2)));
        drawCurveFast(1);
        stopPaintRecord();
        ASSERT_TRUE(record.complete) << c.name;
        EXPECT_GT(record.unchangedLines, 0u) << c.name << ": nothing is left out";
        sweep.curve = 2;
        sweep.lineStarted = false;
        replayPaintRecord(record);

        const GraphicsState& state = graphicsState();
        EXPECT_TRUE(screenSurface().pixels == expected.pixels) << c.name;
        EXPECT_EQ(state.colour, expectedState.colour) << c.name;
        EXPECT_EQ(state.currentX, expectedState.currentX) << c.name;
        EXPECT_EQ(state.currentY, expectedState.currentY) << c.name;
        EXPECT_EQ(state.fillPattern, expectedState.fillPattern) << c.name;
        EXPECT_EQ(state.fillColour, expectedState.fillColour) << c.name;
    }
}

// A curve whose marker reaches farther than the record allows draws every line.
TEST_F(UnchangedLinesTest, ALargerMarkerDrawsEveryLine) {
    resetDocument();
    document.curveCount = 2;
    document.precision = 2000;
    curve(2).lineColour = 14;
    curve(2).markerSize = 9;
    startChart(CENTER_TEXT);
    drawCurvesReference();
    const Surface expected = screenSurface();

    startChart(CENTER_TEXT);
    PaintRecord record;
    startPaintRecord(record, markerReach(curve(1)));
    drawCurveFast(1);
    stopPaintRecord();
    ASSERT_GT(record.unchangedLines, 0u);
    sweep.curve = 2;
    sweep.lineStarted = false;
    replayPaintRecord(record);
    EXPECT_TRUE(screenSurface().pixels == expected.pixels);
}

// The model itself: a line is changeless only between pixels its own earlier calls
// left in the line colour, and whatever may paint them otherwise makes them unknown.
TEST_F(UnchangedLinesTest, OnlyLinesBetweenKnownPixelsAreChangeless) {
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, 1);
    const ScreenPoint a{100, 100}, b{101, 100};
    struct Step {
        const char* name;
        std::function<void(UnchangedLines&)> between;
        bool changeless;
    };
    const Step steps[] = {
        {"nothing between", [](UnchangedLines&) {}, true},
        {"a label over a",
         [&](UnchangedLines& u) {
             u.text({a.x + 12, a.y}, "123");
         },
         false},
        {"a label beside it",
         [&](UnchangedLines& u) {
             u.text({a.x + 40, a.y}, "123");
         },
         true},
        {"a marker two away",
         [&](UnchangedLines& u) {
             u.marker({a.x, a.y + 2});
         },
         false},
        {"a marker three away",
         [&](UnchangedLines& u) {
             u.marker({a.x, a.y + 3});
         },
         true},
        {"a red pixel on b", [&](UnchangedLines& u) { u.pixel(b, Ink::Red); }, false},
        {"a red line over a",
         [&](UnchangedLines& u) {
             u.colour(Ink::Red);
             u.move({a.x - 20, a.y - 5});
             u.lineTo({a.x + 20, a.y + 5});
             u.colour(Ink::Line);
         },
         false},
        {"a long line in the line colour",
         [&](UnchangedLines& u) {
             u.move({a.x - 20, a.y - 5});
             u.lineTo({a.x + 20, a.y + 5});
         },
         true},
    };
    for (const Step& step : steps) {
        UnchangedLines u;
        u.begin(2);
        u.colour(Ink::Line);
        u.move(a);
        EXPECT_FALSE(u.lineTo(b)) << step.name << ": b was not known";
        step.between(u);
        u.move(b);
        EXPECT_EQ(u.lineTo(a), step.changeless) << step.name;
    }
    // In red nothing is changeless, and a column run needs every one of its rows known.
    UnchangedLines u;
    u.begin(2);
    u.colour(Ink::Line);
    u.move({50, 50});
    EXPECT_FALSE(u.columnRun(50, 50, 60));
    EXPECT_TRUE(u.columnRun(50, 60, 50));
    EXPECT_FALSE(u.columnRun(50, 50, 61));
    u.colour(Ink::Red);
    EXPECT_FALSE(u.columnRun(50, 61, 50));
    u.colour(Ink::Line);
    EXPECT_FALSE(u.columnRun(50, 50, 61));
}

// Rows are kept a column at a time in words of 64: a run knows exactly the rows it drew,
// and a marker forgets exactly its box, whatever words its edges fall in.
TEST_F(UnchangedLinesTest, RunsAndBoxesKeepTheirExactRows) {
    const Coord x = 300;
    // Whether row y of column x is known: a one-row run there from itself is changeless.
    const auto known = [](UnchangedLines& u, Coord column, Coord y) {
        u.move({column, y});
        return u.columnRun(column, y, y);
    };
    for (const Coord y : {0, 1, 62, 63, 64, 65, 127, 128, 191, 447, 448, 478, 479}) {
        SCOPED_TRACE("row " + std::to_string(y));
        UnchangedLines u;
        u.begin(1);
        u.colour(Ink::Line);
        u.move({x, 0});
        u.columnRun(x, 0, y);
        EXPECT_TRUE(known(u, x, y));
        if (y < screenHeight - 1) {
            EXPECT_FALSE(known(u, x, y + 1));
        }
        // Every row of three columns, then a marker's box of one around (x, y).
        for (Coord column = x - 2; column <= x + 2; ++column) {
            u.move({column, 0});
            u.columnRun(column, 0, screenHeight - 1);
        }
        u.marker({x, y});
        for (Coord column = x - 2; column <= x + 2; ++column) {
            for (Coord row = y - 2; row <= y + 2; ++row) {
                if (row < 0 || row >= screenHeight) continue;
                const bool inBox =
                    column >= x - 1 && column <= x + 1 && row >= y - 1 && row <= y + 1;
                EXPECT_EQ(known(u, column, row), !inBox) << column << "," << row;
            }
        }
    }
}

}  // namespace
