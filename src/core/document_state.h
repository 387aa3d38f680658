#pragma once
// Every setting of the one open document, with the widths and signs the document file
// relies on, and the resets that the main loop and the pages' "Standard" icons call.

#include <cstdint>

#include "core/short_text.h"
#include "core/slots.h"

using Colour = std::uint8_t;
using Boolean = std::uint8_t;  // FALSE 0, TRUE 1; a file may bring other values
using FormulaText = Text40;

inline constexpr int maxCurves = 10;
inline constexpr int maxPoints = 10;

struct CurveTable {
    Slots<float, maxPoints> tableX;
    Slots<float, maxPoints> tableY;
    std::uint8_t pointCount = 0;
    bool operator==(const CurveTable&) const = default;
};

struct CurveSettings {
    Boolean startAtOrigin = 0;
    std::uint8_t markerKind = 0;
    std::uint16_t markerSize = 0;
    Boolean fillMarker = 0;
    std::uint8_t lineStyle = 0;
    Boolean thickLine = 0;
    std::int32_t intervalXMinus = 0;
    std::int32_t intervalXPlus = 0;
    std::int32_t intervalYMinus = 0;
    std::int32_t intervalYPlus = 0;
    Colour lineColour = 0;
    FormulaText formula;
    std::int32_t scaleRatio = 0;
    CurveTable table;
    Boolean tableInput = 0;
    std::uint8_t spareCount = 0;
    // The reading line of this curve.
    std::uint8_t readingOn = 0;
    Colour readingColour = 0;
    std::uint8_t readingDotted = 0;
    std::uint8_t readingTarget = 0;
    std::uint8_t readingDirection = 0;
    float readingX = 0.0f;
    bool operator==(const CurveSettings&) const = default;
};

struct DocumentState {
    Colour axisColour = 0;
    Colour titleColour = 0;
    Colour numberColour = 0;
    Colour labelColour = 0;
    Colour backgroundColour = 0;
    std::int16_t xAxisY = 0;
    std::int16_t yAxisX = 0;
    Boolean showAxisLabels = 0;
    Boolean numbersRight = 0;
    Boolean showPointValues = 0;
    Boolean showTitle = 0;
    Boolean showTicks = 0;
    Boolean showXAxis = 0;
    Boolean showYAxis = 0;
    std::uint16_t xPlusSpacing = 0;
    std::uint16_t xMinusSpacing = 0;
    std::uint16_t yPlusSpacing = 0;
    std::uint16_t yMinusSpacing = 0;
    std::uint16_t xPlusStep = 0;
    std::uint16_t xMinusStep = 0;
    std::uint16_t yPlusStep = 0;
    std::uint16_t yMinusStep = 0;
    Boolean xMinusNegative = 0;
    Boolean yMinusNegative = 0;
    std::uint8_t titleAlign = 0;
    Text40 chartTitle;
    Boolean yLegendHorizontal = 0;
    Text40 legendXPlus;
    Text40 legendXMinus;
    Text40 legendYPlus;
    Text40 legendYMinus;
    std::uint16_t xPlusTicks = 0;
    std::uint16_t xMinusTicks = 0;
    std::uint16_t yPlusTicks = 0;
    std::uint16_t yMinusTicks = 0;
    Boolean plotAsPoints = 0;
    Slots<CurveSettings, maxCurves> curves;
    std::int32_t precision = 0;
    Boolean curvesAfterAxes = 0;
    std::uint8_t curveCount = 0;
    std::uint8_t currentCurve = 0;  // not stored in document files
    bool operator==(const DocumentState&) const = default;
};

// The one document of the run. It starts all zero; the main loop resets it.
extern DocumentState document;

void resetColourDefaults();
void resetAxisDefaults();
void resetLayoutDefaults();
// Resets the chart-wide curve settings, every field of curve i except readingX, and of
// its table only point j. i and j are 1 to 10.
void resetCurveDefaults(int i, int j);
void resetDocument();
