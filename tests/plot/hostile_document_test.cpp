// Values that only a document file can bring: every chart finishes, with no fault and
// nothing read outside the ten curves and points (the sanitizer build checks the rest).

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "support/case_name.h"

namespace {

// apply changes the global document after the fixture has set it up, so a case names only the
// values that differ from the fixture's.
struct HostileCase {
    const char* name;
    std::function<void()> apply;
};

class HostileTest : public ChartTest, public ::testing::WithParamInterface<HostileCase> {};

// Callers keep c within 1 to 10, the numbers the curves go by.
CurveSettings& curve(std::size_t c) { return document.curves[c]; }

// Two points, numbered from 1 and mirrored through the origin, so one call tries both signs: (inf,
// -inf) also gives (-inf, inf). A case that wants another point count sets it after this call,
// which writes 2.
void tableCurve(float x, float y) {
    curve(1).tableInput = 1;
    curve(1).table.pointCount = 2;
    curve(1).table.tableX[1] = x;
    curve(1).table.tableY[1] = y;
    curve(1).table.tableX[2] = -x;
    curve(1).table.tableY[2] = -y;
}

void readingOn() {
    curve(1).readingOn = 1;
    curve(1).readingX = 1;
}

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

const HostileCase cases[] = {
    {"spacingsZero",
     [] {
         document.xPlusSpacing = document.xMinusSpacing = document.yPlusSpacing =
             document.yMinusSpacing = 0;
         readingOn();
     }},
    {"stepsZero",
     [] {
         document.xPlusStep = document.xMinusStep = document.yPlusStep = document.yMinusStep = 0;
         readingOn();
     }},
    {"divisionsZero",
     [] {
         document.xPlusTicks = document.xMinusTicks = document.yPlusTicks = document.yMinusTicks =
             0;
     }},
    {"divisionsHuge",
     [] {
         // 65535 divisions at spacing 2 come to 131070, more than 16 bits hold.
         document.xPlusTicks = document.xMinusTicks = document.yPlusTicks = document.yMinusTicks =
             65535;
         document.xPlusSpacing = document.yMinusSpacing = 2;
     }},
    {"precisionZero", [] { document.precision = 0; }},
    {"precisionNegative", [] { document.precision = -50; }},
    {"precisionHuge",
     [] {
         document.precision = std::numeric_limits<std::int32_t>::max();
         // The interval is cut to one unit, which bounds the sweep at this precision.
         curve(1).intervalXMinus = 0;
         curve(1).intervalXPlus = 1;
     }},
    {"scaleRatioZero", [] { curve(1).scaleRatio = 0; }},
    {"scaleRatioNegative", [] { curve(1).scaleRatio = -1000000; }},
    {"pointCountZero",
     [] {
         tableCurve(1, 1);
         curve(1).table.pointCount = 0;
     }},
    {"pointCountHuge",
     [] {
         tableCurve(1, 1);
         curve(1).table.pointCount = 255;
     }},
    {"curveCountZero", [] { document.curveCount = 0; }},
    {"curveCountHuge",
     [] {
         document.curveCount = 255;
         // Several curves are swept here, so a low precision keeps the case short.
         document.precision = 1;
     }},
    {"lineStyleHuge", [] { curve(1).lineStyle = 200; }},
    {"markerKindHuge", [] { curve(1).markerKind = 9; }},
    {"markerSizeHuge",
     [] {
         curve(1).markerKind = 2;
         curve(1).markerSize = 65535;
         document.precision = 1;
     }},
    {"circleSizeHuge",
     [] {
         curve(1).markerSize = 65535;
         document.precision = 1;
     }},
    {"readingTargetZero",
     [] {
         readingOn();
         curve(1).readingTarget = 0;
     }},
    {"readingTargetHuge",
     [] {
         readingOn();
         curve(1).readingTarget = 200;
     }},
    {"tableBeyondFloat48", [] { tableCurve(3e38f, -3e38f); }},
    {"tableInfinite", [] { tableCurve(inf, -inf); }},
    {"tableNaN",
     [] {
         tableCurve(nan, nan);
         readingOn();
     }},
    {"readingXHuge",
     [] {
         readingOn();
         // 2e9 still fits 32 bits, and the interval is widened to take it in; times a spacing of
         // 65535 it is about 1.3e14, which does not fit.
         curve(1).readingX = 2e9f;
         curve(1).intervalXPlus = std::numeric_limits<std::int32_t>::max();
         document.precision = 1;
         document.xPlusSpacing = 65535;
         curve(1).readingColour = 0;
     }},
    {"readingXHugeNegative",
     [] {
         readingOn();
         curve(1).readingX = -2e9f;
         // The lower bound moves here, since the reading lies left of zero.
         curve(1).intervalXMinus = std::numeric_limits<std::int32_t>::min();
         document.precision = 1;
         document.xMinusSpacing = 65535;
     }},
    {"axesFarNegative",
     [] {
         // The axes sit at the lowest signed 16-bit position, and the divisions given are those
         // that run back towards the screen.
         document.xAxisY = -32768;
         document.yAxisX = -32768;
         document.xPlusTicks = document.yMinusTicks = 7;
         readingOn();
     }},
    {"axesFarPositive",
     [] {
         document.xAxisY = 32767;
         document.yAxisX = 32767;
         document.xMinusTicks = document.yPlusTicks = 7;
         readingOn();
     }},
    {"intervalsFar",
     [] {
         // The x interval is one unit wide at the very end of the 32-bit range. intervalYMinus
         // takes the top of that range, so no 32-bit upper bound can lie above it.
         curve(1).intervalXMinus = std::numeric_limits<std::int32_t>::min();
         curve(1).intervalXPlus = std::numeric_limits<std::int32_t>::min() + 1;
         curve(1).intervalYMinus = std::numeric_limits<std::int32_t>::max();
     }},
    {"coloursHuge",
     [] {
         document.axisColour = document.backgroundColour = 200;
         curve(1).lineColour = 255;
         readingOn();
         curve(1).readingColour = 99;
     }},
    {"titleAlignHuge",
     [] {
         document.titleAlign = 7;
         // Alignment needs some text to act on.
         document.chartTitle.assign("T");
     }},
    {"booleansTwo",
     [] {
         // 2 is neither 0 nor 1, so a test for non-zero and a test for 1 would part ways here.
         document.curvesAfterAxes = 2;
         document.showXAxis = 2;
         curve(1).readingOn = 2;
         curve(1).readingDotted = 2;
     }},
};

TEST_P(HostileTest, ChartFinishes) {
    GetParam().apply();
    const Surface chart = drawnChart();
    // Reaching this line is half the test; the other half is that the chart left exactly one
    // snapshot, whatever the values.
    EXPECT_EQ(backend->snapshots().size(), 1u);
    (void)chart;
}

INSTANTIATE_TEST_SUITE_P(Values, HostileTest, ::testing::ValuesIn(cases), CaseName());

TEST_F(ChartTest, CurveCountHugeDrawsTenCurves) {
    document.curveCount = 255;
    document.precision = 1;
    for (std::size_t c = 1; c <= 10; ++c) {
        curve(c).tableInput = 1;
        curve(c).table.pointCount = 1;
        // x runs from -4 for curve 1 to 5 for curve 10, so the points have different positions.
        // The cast comes before the subtraction because c is unsigned and 1 - 5 would wrap.
        curve(c).table.tableX[1] = static_cast<float>(c) - 5;
        curve(c).table.tableY[1] = 1;
    }
    const Surface chart = drawnChart();
    EXPECT_EQ(chart.at(440, 216), 10);  // curve 10's point at (5, 1)
}

}  // namespace
