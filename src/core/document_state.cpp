/*
 * Holds the one shared document and writes its default settings straight into it. resetDocument
 * sets the curve numbers, runs the three chart-wide resets and then resets every point of every
 * curve; each smaller reset can also run alone and leaves the other groups as they were.
 */
#include "core/document_state.h"

#include "platform/runtime/run_state.h"

DocumentState document;
namespace {
// This clears the whole document, readingX included, which resetDocument does not touch.
const RunStateEntry documentEntry([] { document = {}; });
}  // namespace

void resetColourDefaults() {
    document.axisColour = 15;
    document.titleColour = 14;
    document.numberColour = 8;
    document.labelColour = 7;
    document.backgroundColour = 0;
}

void resetAxisDefaults() {
    // The axes cross at the middle of a 640 by 480 screen.
    document.xAxisY = 240;
    document.yAxisX = 320;
    document.showAxisLabels = 1;
    document.numbersRight = 0;
    document.showPointValues = 1;
    document.showTitle = 1;
    document.showTicks = 1;
    document.showXAxis = 1;
    document.showYAxis = 1;
}

void resetLayoutDefaults() {
    document.xPlusSpacing = document.xMinusSpacing = 24;
    document.yPlusSpacing = document.yMinusSpacing = 24;
    document.xPlusStep = document.xMinusStep = 1;
    document.yPlusStep = document.yMinusStep = 1;
    document.xMinusNegative = 1;
    document.yMinusNegative = 1;
    document.titleAlign = 0;
    document.chartTitle.assign("");
    document.yLegendHorizontal = 1;
    document.legendXPlus.assign("");
    document.legendXMinus.assign("");
    document.legendYPlus.assign("");
    document.legendYMinus.assign("");
    document.xPlusTicks = document.xMinusTicks = 1;
    document.yPlusTicks = document.yMinusTicks = 1;
}

void resetCurveDefaults(int i, int j) {
    document.plotAsPoints = 0;
    document.precision = 50;
    document.curvesAfterAxes = 1;

    // The curve number serves as slot and as value: curve 3 gets line colour, reading colour and
    // reading target 3. Slots aborts when i or j lies outside 1 to 10.
    CurveSettings& curve = document.curves[static_cast<std::size_t>(i)];
    const auto number = static_cast<std::uint8_t>(i);
    curve.startAtOrigin = 0;
    curve.markerKind = 1;
    curve.markerSize = 2;
    curve.fillMarker = 1;
    curve.lineStyle = 0;
    curve.thickLine = 0;
    curve.intervalXMinus = -10;
    curve.intervalXPlus = 10;
    curve.intervalYMinus = -10;
    curve.intervalYPlus = 10;
    curve.lineColour = number;
    curve.formula.assign("x");
    curve.scaleRatio = 1;
    // Only point j is cleared, so emptying a curve's table takes ten calls, j from 1 to 10.
    curve.table.tableX[static_cast<std::size_t>(j)] = 0.0f;
    curve.table.tableY[static_cast<std::size_t>(j)] = 0.0f;
    curve.table.pointCount = 10;
    curve.tableInput = 0;
    curve.spareCount = 10;
    curve.readingOn = 0;
    curve.readingColour = number;
    curve.readingDotted = 0;
    curve.readingTarget = number;
    curve.readingDirection = 0;
    // readingX is left alone: it survives every reset.
}

void resetDocument() {
    document.currentCurve = 1;
    document.curveCount = 1;
    resetColourDefaults();
    resetAxisDefaults();
    resetLayoutDefaults();
    // The inner loop rewrites the same curve settings ten times; only the table point differs
    // between its passes.
    for (int i = 1; i <= maxCurves; ++i)
        for (int j = 1; j <= maxPoints; ++j) resetCurveDefaults(i, j);
}
