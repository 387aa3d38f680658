/*
 * Draws the frame of a chart on the graphics screen: the axes, their tick marks and numbers, the
 * legends and the title. The functions take their settings from the shared document and keep no
 * state of their own. Marks and numbers both start at the crossing of the axes and step outwards
 * by the same spacings, so each number meets its major mark. Text goes out in the style in force:
 * the number functions set neither justification nor direction, while drawLegends and drawTitle
 * change the justification and leave it changed, so the order of calls matters.
 */
#include "plot/chart_frame.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/document_state.h"
#include "core/number_text.h"
#include "platform/graphics/graphics.h"

namespace {

constexpr Coord lastColumn = screenWidth - 1;
constexpr Coord lastRow = screenHeight - 1;

Coord axisRow() { return document.xAxisY; }
Coord axisColumn() { return document.yAxisX; }

// The minor mark positions R(base + (w / n) * j), j = 1 to n, the quotient formed first
// in extended precision and the whole sum rounded once (ties to even). When there are at
// least as many divisions as pixels, the positions are exactly every whole pixel from the
// first one to base + w (steps below one pixel cannot skip one), so each is visited once
// instead of n times; drawing a mark twice would change nothing.
template <class Visit>
void forEachMinorMark(Coord base, unsigned w, unsigned n, bool descending, Visit visit) {
    // One division or none has no marks between the major ones.
    if (n <= 1) return;
    // With base 100, w 10 and n 4 the quotient is 2.5, and the marks fall at 102 (from 102.5),
    // 105, 108 (from 107.5) and 110. Rounding the quotient first would move them.
    const long double q = static_cast<long double>(w) / static_cast<long double>(n);
    auto at = [&](unsigned j) {
        return static_cast<Coord>(std::nearbyint(static_cast<long double>(base) + q * j));
    };
    if (n <= w) {
        for (unsigned k = 1; k <= n; ++k) visit(at(descending ? n + 1 - k : k));
        return;
    }
    const Coord first = at(1);
    const Coord last = base + static_cast<Coord>(w);
    // Counting down mirrors t within the range: the first visit gives last, the final one gives
    // first.
    for (Coord t = first; t <= last; ++t) visit(descending ? first + last - t : t);
}

void xTicks() {
    const Coord row = axisRow();
    auto major = [&](Coord x) { line(x, row - 2, x, row + 2); };
    auto minor = [&](Coord t) { line(t, row - 1, t, row + 1); };
    if (const unsigned w = document.xPlusSpacing; w > 0) {
        // Marks start one spacing out, not on the axis itself. Minor marks are drawn together with
        // the major mark that ends their interval, so an interval cut off by the screen edge gets
        // none.
        for (Coord x = axisColumn() + w; x <= lastColumn; x += w) {
            major(x);
            forEachMinorMark(x - w, w, document.xPlusTicks, false, minor);
        }
    }
    if (const unsigned w = document.xMinusSpacing; w > 0) {
        // Coord has to be signed: x must be able to pass below 0 for the loop to end. Here x is
        // the left end of the interval, so it serves as the base, and the minor marks are visited
        // from the axis side outwards.
        for (Coord x = axisColumn() - w; x >= 0; x -= w) {
            major(x);
            forEachMinorMark(x, w, document.xMinusTicks, true, minor);
        }
    }
}

void yTicks() {
    const Coord column = axisColumn();
    auto major = [&](Coord y) { line(column - 2, y, column + 2, y); };
    auto minor = [&](Coord t) { line(column - 1, t, column + 1, t); };
    if (const unsigned w = document.yPlusSpacing; w > 0) {
        // Screen rows grow downwards, so the positive half of the axis runs towards row 0.
        for (Coord y = axisRow() - w; y >= 0; y -= w) {
            major(y);
            forEachMinorMark(y, w, document.yPlusTicks, false, minor);
        }
    }
    if (const unsigned w = document.yMinusSpacing; w > 0) {
        for (Coord y = axisRow() + w; y <= lastRow; y += w) {
            major(y);
            forEachMinorMark(y - w, w, document.yMinusTicks, false, minor);
        }
    }
}

// k * step as the 16-bit unsigned product the numbers are counted in.
unsigned markValue(std::uint64_t k, unsigned step) {
    // The product is formed in 64 bits and then cut to 16, so large values wrap: step 300 at k =
    // 219 gives 65700, which counts as 164 and is short enough to be written again.
    return static_cast<std::uint16_t>((k * step) & 0xFFFF);
}

std::string numberText(unsigned v) {
    return stripLeadingZeros(formatThreeDigits(static_cast<std::int32_t>(v)));
}

// Anything from 100 up counts as 3, even values too long to be written, so that digitCount(v) - 1
// stays a valid index into the three-entry offset tables.
int digitCount(unsigned v) { return v < 10 ? 1 : v < 100 ? 2 : 3; }

void writeNumber(Coord x, Coord y, unsigned v) {
    const std::string text = numberText(v);
    if (!text.empty()) outtextxy(x, y, text);
}

}  // namespace

void drawAxes() {
    if (document.showXAxis) line(0, axisRow(), lastColumn, axisRow());
    if (document.showYAxis) line(axisColumn(), 0, axisColumn(), lastRow);
}

void drawTickMarks() {
    if (document.showXAxis) xTicks();
    if (document.showYAxis) yTicks();
}

// Where both axes are shown the zero stands diagonally off the crossing, clear of both lines; with
// a single axis it moves off that axis alone.
void drawOriginZero() {
    const Coord side = document.numbersRight ? 8 : -8;
    if (document.showXAxis && document.showYAxis) {
        outtextxy(axisColumn() + side, axisRow() + 8, "0");
    } else if (document.showYAxis) {
        outtextxy(axisColumn() + side, axisRow(), "0");
    } else if (document.showXAxis) {
        outtextxy(axisColumn(), axisRow() + 8, "0");
    }
}

void drawXAxisNumbers() {
    const Coord row = axisRow() + 8;
    if (const unsigned spacing = document.xPlusSpacing; spacing > 0) {
        std::uint64_t k = 0;
        unsigned v = 0;
        for (Coord x = axisColumn(); x <= lastColumn;) {
            // Longer values leave a gap, but the loop goes on, because a wrapped value may drop
            // below 1000 again.
            if (v < 1000) writeNumber(x, row, v);
            x += spacing;
            ++k;
            v = markValue(k, document.xPlusStep);
        }
    }
    if (const unsigned spacing = document.xMinusSpacing; spacing > 0) {
        std::uint64_t k = 0;
        unsigned v = 0;
        for (Coord x = axisColumn(); x >= 0;) {
            if (v < 1000) writeNumber(x, row, v);
            x -= spacing;
            ++k;
            v = markValue(k, document.xMinusStep);
            if (document.xMinusNegative && v >= 1 && v <= 999) {
                // x and v already belong to the next mark here, whose number the next round
                // writes. The offset suits a number centred on x: 4 per digit is half an 8-pixel
                // character, and 2 more sets the sign apart, so 25 has its sign at x - 10.
                outtextxy(x - 2 - 4 * digitCount(v), row, "-");
            }
        }
    }
}

void drawYAxisNumbers(bool right) {
    // Offsets of a 1-, 2- and 3-digit number from the axis, by half and side.
    static constexpr Coord upperOffset[3] = {8, 13, 18};
    // Each entry is 6 more than in upperOffset, which makes room for the minus sign at column + 8.
    static constexpr Coord lowerRightOffset[3] = {14, 19, 24};
    // On the left the sign stands beyond the number, so its distance grows with the digits.
    static constexpr Coord lowerLeftMinus[3] = {14, 23, 32};
    const Coord column = axisColumn();
    // Zero is left out as well as values over three digits; the zero at the crossing is
    // drawOriginZero's.
    auto write = [](Coord x, Coord y, unsigned v) {
        if (v >= 1 && v <= 999) writeNumber(x, y, v);
    };
    if (const unsigned spacing = document.yPlusSpacing; spacing > 0) {
        std::uint64_t k = 0;
        unsigned v = 0;
        for (Coord y = axisRow(); y >= 0;) {
            // Looked up before write checks the range, so v may be 0 or above 999 here.
            const Coord offset = upperOffset[digitCount(v) - 1];
            write(right ? column + offset : column - offset, y, v);
            y -= spacing;
            ++k;
            v = markValue(k, document.yPlusStep);
        }
    }
    if (const unsigned spacing = document.yMinusSpacing; spacing > 0) {
        std::uint64_t k = 0;
        unsigned v = 0;
        for (Coord y = axisRow(); y <= lastRow;) {
            const int digits = digitCount(v);
            write(right ? column + lowerRightOffset[digits - 1] : column - upperOffset[digits - 1],
                  y, v);
            y += spacing;
            ++k;
            v = markValue(k, document.yMinusStep);
            if (document.yMinusNegative) {
                if (right) {
                    outtextxy(column + 8, y, "-");
                } else if (v >= 1 && v <= 999) {
                    outtextxy(column - lowerLeftMinus[digitCount(v) - 1], y, "-");
                }
            }
        }
    }
}

void drawAxisNumbers() {
    drawOriginZero();
    if (document.showXAxis) drawXAxisNumbers();
    if (document.showYAxis) drawYAxisNumbers(document.numbersRight != 0);
}

// Both x legends stand 8 above the axis, while the numbers stand 8 below it. The y legends go on
// the side of the axis away from its numbers. Whether an axis is shown is not looked at here.
void drawLegends() {
    settextjustify(RIGHT_TEXT, CENTER_TEXT);
    outtextxy(lastColumn, axisRow() - 8, document.legendXPlus.view());
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    outtextxy(0, axisRow() - 8, document.legendXMinus.view());
    const Coord column = axisColumn();
    const bool right = document.numbersRight != 0;
    if (document.yLegendHorizontal) {
        const Coord x = right ? column - 4 : column + 6;
        settextjustify(right ? RIGHT_TEXT : LEFT_TEXT, CENTER_TEXT);
        outtextxy(x, 4, document.legendYPlus.view());
        // 475 is 4 above the last row, 479, as the upper legend's 4 is below row 0: half the
        // height of an 8-pixel character centred on that row.
        outtextxy(x, 475, document.legendYMinus.view());
    } else {
        // The vertical direction stays in force after this function returns, so a caller that
        // wants level text next, the title included, has to set the style again.
        settextstyle(0, VERT_DIR, 1);
        settextjustify(CENTER_TEXT, TOP_TEXT);
        outtextxy(right ? column - 8 : column + 8, 0, document.legendYPlus.view());
        settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
        outtextxy(right ? column - 4 : column + 12, 475, document.legendYMinus.view());
    }
}

void drawTitle() {
    // The anchor column goes with the justification: 0 for left, 320 for the middle, 639 for
    // right. Any other value of titleAlign draws no title.
    switch (document.titleAlign) {
        case 0:
            settextjustify(LEFT_TEXT, CENTER_TEXT);
            outtextxy(0, 16, document.chartTitle.view());
            break;
        case 1:
            settextjustify(CENTER_TEXT, CENTER_TEXT);
            outtextxy(320, 16, document.chartTitle.view());
            break;
        case 2:
            settextjustify(RIGHT_TEXT, CENTER_TEXT);
            outtextxy(lastColumn, 16, document.chartTitle.view());
            break;
        default: break;
    }
}
