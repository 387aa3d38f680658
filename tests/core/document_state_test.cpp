/*
 * Checks how far two resets of the global document reach: one for a single curve and point, one
 * for the whole document. Each test first assigns scrambled() to that shared object, so its result
 * doesn't depend on test order, then calls one reset and compares fields. Scrambled values must
 * survive where the reset doesn't reach, and defaults must appear where it does.
 */
#include "core/document_state.h"

#include <gtest/gtest.h>

namespace {

// A document whose every field differs from its default, so that a reset shows what it
// touches and what it leaves.
DocumentState scrambled() {
    DocumentState d;
    d.axisColour = 1;
    d.titleColour = 2;
    d.numberColour = 3;
    d.labelColour = 4;
    d.backgroundColour = 5;
    d.xAxisY = 7;
    d.yAxisX = 9;
    d.precision = 777;
    d.plotAsPoints = 1;
    d.curvesAfterAxes = 0;
    d.curveCount = 4;
    d.currentCurve = 3;
    d.xPlusSpacing = 99;
    d.chartTitle.assign("Graf");
    // Curves and points count from 1, so element 0 of each array keeps its constructed value.
    for (int i = 1; i <= maxCurves; ++i) {
        CurveSettings& c = d.curves[static_cast<std::size_t>(i)];
        c.thickLine = 1;
        c.lineColour = 0;
        c.formula.assign("sin(x)");
        // A different value per curve, exact in float (curve 4 gets 10.0), lets the tests compare
        // with EXPECT_EQ and notice a mixed-up curve.
        c.readingX = 2.5f * static_cast<float>(i);
        c.table.pointCount = 3;
        for (int j = 1; j <= maxPoints; ++j) {
            c.table.tableX[static_cast<std::size_t>(j)] = static_cast<float>(j);
            c.table.tableY[static_cast<std::size_t>(j)] = -static_cast<float>(j);
        }
    }
    return d;
}

TEST(DocumentStateTest, ResetCurveDefaultsClearsOnlyOnePointAndTheChartWideCurveSettings) {
    document = scrambled();
    resetCurveDefaults(4, 7);

    EXPECT_EQ(document.plotAsPoints, 0);
    EXPECT_EQ(document.precision, 50);
    EXPECT_EQ(document.curvesAfterAxes, 1);
    const CurveSettings& c = document.curves[4];
    EXPECT_EQ(c.thickLine, 0);
    // The scramble left 0 here, so the 4 has to come from the curve number passed in.
    EXPECT_EQ(c.lineColour, 4);
    EXPECT_EQ(c.readingColour, 4);
    EXPECT_EQ(c.readingTarget, 4);
    EXPECT_EQ(c.formula.str(), "x");
    EXPECT_EQ(c.table.pointCount, 10);
    for (int j = 1; j <= maxPoints; ++j) {
        const auto p = static_cast<std::size_t>(j);
        // Only point 7 is expected at zero: point 3 must still hold 3 and -3. For point 7, -x is
        // -0.0f, which compares equal to 0.0f.
        const float x = j == 7 ? 0.0f : static_cast<float>(j);
        EXPECT_EQ(c.table.tableX[p], x) << "point " << j;
        EXPECT_EQ(c.table.tableY[p], -x) << "point " << j;
    }
    EXPECT_EQ(c.readingX, 10.0f);  // never reset
    // Other curves and the rest of the document are untouched.
    EXPECT_EQ(document.curves[5], scrambled().curves[5]);
    EXPECT_EQ(document.curveCount, 4);
    EXPECT_EQ(document.axisColour, 1);
}

TEST(DocumentStateTest, ResetDocumentGivesTheDefaultsButKeepsReadingX) {
    document = scrambled();
    resetDocument();

    EXPECT_EQ(document.currentCurve, 1);
    EXPECT_EQ(document.curveCount, 1);
    EXPECT_EQ(document.axisColour, 15);
    EXPECT_EQ(document.titleColour, 14);
    EXPECT_EQ(document.numberColour, 8);
    EXPECT_EQ(document.labelColour, 7);
    EXPECT_EQ(document.backgroundColour, 0);
    EXPECT_EQ(document.xAxisY, 240);
    EXPECT_EQ(document.yAxisX, 320);
    EXPECT_EQ(document.numbersRight, 0);
    // With flags of 0 or 1, a sum of 6 means all six are on; a failure won't tell which one is
    // off.
    EXPECT_EQ(document.showAxisLabels + document.showPointValues + document.showTitle +
                  document.showTicks + document.showXAxis + document.showYAxis,
              6);
    EXPECT_EQ(document.xPlusSpacing, 24);
    EXPECT_TRUE(document.chartTitle.empty());
    EXPECT_EQ(document.yLegendHorizontal, 1);
    EXPECT_EQ(document.precision, 50);
    for (int i = 1; i <= maxCurves; ++i) {
        const CurveSettings& c = document.curves[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.lineColour, i);
        EXPECT_EQ(c.markerKind, 1);
        EXPECT_EQ(c.markerSize, 2);
        EXPECT_EQ(c.fillMarker, 1);
        EXPECT_EQ(c.intervalXMinus, -10);
        EXPECT_EQ(c.intervalYPlus, 10);
        EXPECT_EQ(c.scaleRatio, 1);
        EXPECT_EQ(c.spareCount, 10);
        EXPECT_EQ(c.readingX, 2.5f * static_cast<float>(i));
        // Unlike the single-curve reset, which zeroes one point, this one must zero the whole
        // table.
        for (int j = 1; j <= maxPoints; ++j) {
            EXPECT_EQ(c.table.tableX[static_cast<std::size_t>(j)], 0.0f);
            EXPECT_EQ(c.table.tableY[static_cast<std::size_t>(j)], 0.0f);
        }
    }
}

}  // namespace
