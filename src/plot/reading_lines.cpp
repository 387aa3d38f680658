#include "plot/reading_lines.h"

#include <algorithm>
#include <cmath>

#include "core/document_state.h"
#include "core/number_text.h"
#include "platform/runtime/run_state.h"
#include "plot/float48.h"
#include "plot/map_to_screen.h"

ReadingLine reading;

namespace {

const RunStateEntry readingEntry([] { reading = {}; });

constexpr Coord lastColumn = screenWidth - 1;
constexpr Coord lastRow = screenHeight - 1;

const CurveSettings& slotCurve() { return document.curves[static_cast<std::size_t>(reading.slot)]; }

void readingDot(Coord px, Coord py);
void readingStart();

long double divisor(unsigned value) { return value == 0 ? 1.0L : static_cast<long double>(value); }

// The horizontal part: from px towards the Y axis, one dot per step, the first step
// always taken. direction is -1 (coming from the right) or +1. Steps whose column lies
// off the screen draw nothing, so only the visible ones are walked.
void horizontalPart(Coord direction) {
    const Coord axis = document.yAxisX;
    const Coord start = reading.px;
    const Coord distance = direction < 0 ? start - axis : axis - start;
    const Coord steps = distance > 0 ? distance : 1;
    // Step i (1..steps) dots column start + direction * i with stepCount + (i - 1).
    Coord firstVisible = 1;
    Coord lastVisible = steps;
    if (direction < 0) {
        firstVisible = std::max<Coord>(1, start - lastColumn);
        lastVisible = std::min<Coord>(steps, start);
    } else {
        firstVisible = std::max<Coord>(1, -start);
        lastVisible = std::min<Coord>(steps, lastColumn - start);
    }
    const std::uint16_t count = reading.stepCount;
    for (Coord i = firstVisible; i <= lastVisible; ++i) {
        reading.stepCount =
            static_cast<std::uint16_t>(count + static_cast<std::uint16_t>((i - 1) & 0xFFFF));
        readingDot(start + direction * i, reading.py);
    }
    reading.px = start + direction * steps;
    reading.stepCount =
        static_cast<std::uint16_t>(count + static_cast<std::uint16_t>(steps & 0xFFFF));
}

void drawHorizontalPart() {
    const float x = slotCurve().readingX;
    if (x > 0) {
        horizontalPart(-1);
    } else if (x < 0) {
        horizontalPart(+1);
    }
}

// The meeting point at row h: two pixels, the value and the run back to the axis.
// towards is -1 above the axis, +1 below it; the text stands 5 above or 7 below.
void markMeetingPoint(Coord towards) {
    const int colour = slotCurve().readingColour;
    const Coord h = reading.py;
    putpixel(reading.px, h, colour);
    putpixel(reading.px, h + towards, colour);
    reading.py = h + towards;
    setcolor(colour);
    outtextxy(reading.px, towards < 0 ? h - 5 : h + 7, readingText(h));
    drawHorizontalPart();
}

// One part of the line from the axis in direction -1 (up) or +1 (down); returns whether
// it met the target colour.
bool tracePart(Coord direction) {
    bool hit = false;
    do {
        reading.py += direction;
        ++reading.stepCount;
        const bool onTarget = getpixel(reading.px, reading.py) == reading.targetColour;
        if (!reading.drawingPass) {
            hit = onTarget;
        } else if (!onTarget) {
            readingDot(reading.px, reading.py);
        } else {
            markMeetingPoint(direction);
            hit = true;
        }
    } while (!hit && (direction < 0 ? reading.py > 0 : reading.py < lastRow));
    return hit;
}

// (px, py) := the line's start on the X axis; the current position moves there.
void readingStart() {
    const long double x = slotCurve().readingX;
    long double column = document.yAxisX;
    if (x > 0) {
        column += (document.xPlusSpacing * x) / divisor(document.xPlusStep);
    } else if (x < 0) {
        column += (document.xMinusSpacing * x) / divisor(document.xMinusStep);
    }
    reading.px = roundPixel(column);
    reading.py = document.xAxisY;
    moveto(reading.px, reading.py);
}

// One pixel of the line at (px, py) in readingColour, every other one when dotted.
void readingDot(Coord px, Coord py) {
    const CurveSettings& curve = slotCurve();
    if (curve.readingDotted == 0 || reading.stepCount % 2 == 0)
        putpixel(px, py, curve.readingColour);
}

}  // namespace

std::string readingText(Coord h) {
    const Coord d = document.xAxisY - h;
    const bool below = h > document.xAxisY;
    const unsigned step = below ? document.yMinusStep : document.yPlusStep;
    const unsigned spacing = below ? document.yMinusSpacing : document.yPlusSpacing;
    // The product is a 32-bit integer, wrapping as such.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(d * static_cast<Coord>(step)));
    const long double v = roundToFloat48(static_cast<long double>(product) / divisor(spacing));
    const long double whole = std::trunc(v);
    const long double f = std::fabs(v - whole);
    const auto digits = static_cast<std::int32_t>(std::trunc(f * 1000.0L));
    std::string text = formatNumber(static_cast<std::int32_t>(whole));
    if (f >= 0.1L) {
        text += ".";
    } else if (f >= 0.01L) {
        text += ".0";
    } else if (f >= 0.001L) {
        text += ".00";
    } else {
        text += ".000";
    }
    return text + formatNumber(digits);
}

namespace {

// One upward and one downward part, searching or drawing as drawingPass says.
void traceReadingLine() {
    const std::uint8_t direction = slotCurve().readingDirection;
    readingStart();
    reading.hitAbove = false;
    reading.stepCount = 0;
    if (direction == 0 || direction == 1) reading.hitAbove = tracePart(-1);
    readingStart();
    reading.hitBelow = false;
    reading.stepCount = 0;
    if (direction == 0 || direction == 2) reading.hitBelow = tracePart(+1);
}

}  // namespace

void drawReadingLines(int c) {
    reading = ReadingLine{};
    reading.slot = c;
    const CurveSettings& curve = slotCurve();
    const long double x = curve.readingX;
    if (curve.readingOn != 1 || !(curve.intervalXMinus < x && curve.intervalXPlus > x)) return;
    if (curve.readingTarget < 1 || curve.readingTarget > maxCurves) return;
    reading.targetColour = document.curves[curve.readingTarget].lineColour;
    reading.drawingPass = false;
    traceReadingLine();
    if (!reading.hitAbove && !reading.hitBelow) return;
    reading.drawingPass = true;
    traceReadingLine();
}
