// Straight lines: Bresenham lines from endpoints anywhere in the 64-bit plane, clipped
// so that exactly the on-screen pixels of the whole line are lit.
//
// The line steps k = 0 .. n along its major axis (the axis of the larger extent; x on
// a tie). At step k the minor coordinate has moved by floor(k * m / n + 1/2), m the
// minor extent: the nearest pixel to the true line, an exact half rounded away from
// the start. The style pattern is read one bit per step, bit 15 first, repeating every
// 16 steps from the line's first endpoint. A thick line is three such lines, the
// centre one and its neighbours one pixel to each side along the minor axis.

#include <algorithm>
#include <cstring>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"

namespace {

// One thin line in major/minor form: major = majorStart + majorStep * k,
// minor = minorStart + minorStep * offset(k), for k in [0, majorLength].
struct AxisLine {
    Wide majorStart;
    Wide minorStart;
    int majorStep;  // +1 or -1
    int minorStep;
    UWide majorLength;
    UWide minorLength;
    bool xMajor;
};

// floor(k * minorLength / majorLength + 1/2), exact for every k in [0, majorLength].
UWide minorOffset(const AxisLine& l, UWide k) {
    if (l.majorLength == 0) return 0;
    const UWide product = k * l.minorLength;  // both below 2^64: no overflow
    const UWide quotient = product / l.majorLength;
    const UWide remainder = product % l.majorLength;
    return quotient + (remainder >= l.majorLength - remainder ? 1 : 0);
}

// The steps k in [lo, hi] at which a coordinate start + step * k lies in [0, max].
bool stepsWithin(Wide start, int step, Wide max, Wide& lo, Wide& hi) {
    if (step > 0) {
        lo = std::max(lo, -start);
        hi = std::min(hi, max - start);
    } else {
        lo = std::max(lo, start - max);
        hi = std::min(hi, start);
    }
    return lo <= hi;
}

// The smallest k in [lo, hi] with minorOffset(k) >= bound, or hi + 1.
Wide firstStepReaching(const AxisLine& l, Wide lo, Wide hi, Wide bound) {
    Wide a = lo, b = hi + 1;
    while (a < b) {
        const Wide mid = a + (b - a) / 2;
        if (static_cast<Wide>(minorOffset(l, static_cast<UWide>(mid))) >= bound) {
            b = mid;
        } else {
            a = mid + 1;
        }
    }
    return a;
}

// The largest k in [lo, hi] with minorOffset(k) <= bound, or lo - 1.
Wide lastStepWithin(const AxisLine& l, Wide lo, Wide hi, Wide bound) {
    Wide a = lo - 1, b = hi;
    while (a < b) {
        const Wide mid = b - (b - a) / 2;
        if (static_cast<Wide>(minorOffset(l, static_cast<UWide>(mid))) <= bound) {
            a = mid;
        } else {
            b = mid - 1;
        }
    }
    return a;
}

// Whether every step of the line lies on the screen: both ends do.
bool wholeOnScreen(const AxisLine& l, Wide majorMax, Wide minorMax) {
    if (l.majorLength > static_cast<UWide>(majorMax) ||
        l.minorLength > static_cast<UWide>(minorMax))
        return false;
    const Wide majorEnd = l.majorStart + l.majorStep * static_cast<Wide>(l.majorLength);
    const Wide minorEnd = l.minorStart + l.minorStep * static_cast<Wide>(l.minorLength);
    return l.majorStart >= 0 && l.majorStart <= majorMax && majorEnd >= 0 && majorEnd <= majorMax &&
           l.minorStart >= 0 && l.minorStart <= minorMax && minorEnd >= 0 && minorEnd <= minorMax;
}

// The same steps as drawAxisLine for a line wholly on the screen, in plain integers:
// no clipping searches and no 128-bit division.
void drawAxisLineUnclipped(const AxisLine& l, std::uint16_t pattern, std::uint8_t index) {
    const int n = static_cast<int>(l.majorLength);
    const int m = static_cast<int>(l.minorLength);
    int major = static_cast<int>(l.majorStart);
    const int minorStart = static_cast<int>(l.minorStart);
    std::uint8_t* const pixels = mutableSurface().pixels.data();
    // A solid line along a row, as the frames and bars of the pages draw them: one fill.
    if (m == 0 && l.xMajor && pattern == 0xFFFF) {
        const int left = l.majorStep > 0 ? major : major - n;
        fillRun(pixels + static_cast<std::size_t>(minorStart * screenWidth + left),
                static_cast<std::size_t>(n + 1), index);
        return;
    }
    // A solid line down or up a column, as a dense curve draws them.
    if (m == 0 && !l.xMajor && pattern == 0xFFFF) {
        const int top = l.majorStep > 0 ? major : major - n;
        std::uint8_t* at = pixels + static_cast<std::size_t>(top * screenWidth + minorStart);
        for (int k = 0; k <= n; ++k, at += screenWidth) *at = index;
        return;
    }
    int quotient = 0, remainder = 0;  // k * m = quotient * n + remainder
    for (int k = 0; k <= n; ++k) {
        const int offset = quotient + (n != 0 && remainder >= n - remainder ? 1 : 0);
        if ((pattern & (0x8000u >> (k % 16))) != 0) {
            const int minor = minorStart + l.minorStep * offset;
            const int x = l.xMajor ? major : minor;
            const int y = l.xMajor ? minor : major;
            pixels[static_cast<std::size_t>(y * screenWidth + x)] = index;
        }
        major += l.majorStep;
        remainder += m;
        if (n != 0 && remainder >= n) {
            remainder -= n;
            ++quotient;
        }
    }
}

void drawAxisLine(const AxisLine& l, std::uint16_t pattern, std::uint8_t index) {
    const Wide majorMax = (l.xMajor ? screenWidth : screenHeight) - 1;
    const Wide minorMax = (l.xMajor ? screenHeight : screenWidth) - 1;
    if (wholeOnScreen(l, majorMax, minorMax)) {
        drawAxisLineUnclipped(l, pattern, index);
        return;
    }
    Wide lo = 0, hi = static_cast<Wide>(l.majorLength);
    if (!stepsWithin(l.majorStart, l.majorStep, majorMax, lo, hi)) return;

    // The bounds that the minor offset must keep to stay on the screen.
    Wide offsetLo, offsetHi;
    if (l.minorStep > 0) {
        offsetLo = -l.minorStart;
        offsetHi = minorMax - l.minorStart;
    } else {
        offsetLo = l.minorStart - minorMax;
        offsetHi = l.minorStart;
    }
    if (offsetHi < 0) return;
    lo = firstStepReaching(l, lo, hi, offsetLo);
    if (lo > hi) return;
    hi = lastStepWithin(l, lo, hi, offsetHi);
    if (lo > hi) return;

    // Walk the visible steps with the exact remainder of k * minorLength / majorLength.
    const UWide first = static_cast<UWide>(lo);
    UWide quotient = 0, remainder = 0;
    if (l.majorLength != 0) {
        quotient = first * l.minorLength / l.majorLength;
        remainder = first * l.minorLength % l.majorLength;
    }
    for (Wide k = lo; k <= hi; ++k) {
        const UWide offset =
            quotient + (l.majorLength != 0 && remainder >= l.majorLength - remainder ? 1 : 0);
        const unsigned bit = static_cast<unsigned>(k % 16);
        if ((pattern & (0x8000u >> bit)) != 0) {
            const Wide major = l.majorStart + l.majorStep * k;
            const Wide minor = l.minorStart + l.minorStep * static_cast<Wide>(offset);
            if (l.xMajor) {
                plotUnclipped(static_cast<int>(major), static_cast<int>(minor), index);
            } else {
                plotUnclipped(static_cast<int>(minor), static_cast<int>(major), index);
            }
        }
        remainder += l.minorLength;
        if (l.majorLength != 0 && remainder >= l.majorLength) {
            remainder -= l.majorLength;
            ++quotient;
        }
    }
}

UWide distance(Wide from, Wide to) {
    return static_cast<UWide>(to >= from ? to - from : from - to);
}

}  // namespace

void styledLine(Coord x1, Coord y1, Coord x2, Coord y2) {
    const GraphicsState& state = graphicsState();
    // A solid thin line between neighbouring pixels on the screen (a curve drawn densely
    // is millions of them) lights just its two ends.
    if (state.linePattern == 0xFFFF && state.thickness != 3 && onScreen(x1, y1) &&
        onScreen(x2, y2) && x2 - x1 <= 1 && x1 - x2 <= 1 && y2 - y1 <= 1 && y1 - y2 <= 1) {
        const std::uint8_t index = colourIndex(state.colour);
        plotUnclipped(static_cast<int>(x1), static_cast<int>(y1), index);
        plotUnclipped(static_cast<int>(x2), static_cast<int>(y2), index);
        return;
    }
    const UWide dx = distance(x1, x2);
    const UWide dy = distance(y1, y2);
    const int stepX = x2 >= x1 ? 1 : -1, stepY = y2 >= y1 ? 1 : -1;
    AxisLine l = dx >= dy ? AxisLine{x1, y1, stepX, stepY, dx, dy, true}
                          : AxisLine{y1, x1, stepY, stepX, dy, dx, false};
    const std::uint8_t index = colourIndex(state.colour);
    if (state.thickness == 3) {
        const Wide centre = l.minorStart;
        for (int side = -1; side <= 1; ++side) {
            l.minorStart = centre + side;
            drawAxisLine(l, state.linePattern, index);
        }
    } else {
        drawAxisLine(l, state.linePattern, index);
    }
}

void line(Coord x1, Coord y1, Coord x2, Coord y2) {
    if (activeDrawingRecord) recordLine(x1, y1, x2, y2);
    styledLine(x1, y1, x2, y2);
}

void lineto(Coord x, Coord y) {
    GraphicsState& state = graphicsState();
    const Coord x1 = state.currentX, y1 = state.currentY;
    if (activeDrawingRecord) recordLine(x1, y1, x, y);
    // The neighbouring pixels of styledLine's shortcut, with one look at the state.
    if (state.linePattern == 0xFFFF && state.thickness != 3 && x - x1 <= 1 && x1 - x <= 1 &&
        y - y1 <= 1 && y1 - y <= 1 && x1 >= 0 && x1 < screenWidth && y1 >= 0 && y1 < screenHeight &&
        x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) {
        auto& pixels = mutableSurface().pixels;
        const std::uint8_t index = colourIndex(state.colour);
        pixels[static_cast<std::size_t>(y1 * screenWidth + x1)] = index;
        pixels[static_cast<std::size_t>(y * screenWidth + x)] = index;
    } else {
        styledLine(x1, y1, x, y);
    }
    state.currentX = x;
    state.currentY = y;
}
