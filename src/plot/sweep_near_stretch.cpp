// Samples in columns near the screen. Between two extrema of the sine the value moves
// one way only, so the samples inside the Y interval are one stretch, and every pixel
// is held by consecutive samples. Samples with a marker (whole-number crossings, the
// changes of side) are drawn one by one as the reference sweep draws them; between them
// every sample only draws a line in the curve's colour to its pixel, so one line to
// each new pixel, and one more from the pixel to itself when several samples share it,
// paint exactly the same pixels.

#include <algorithm>
#include <cmath>

#include "plot/sweep_column.h"
#include "plot/sweep_context.h"
#include "plot/sweep_paint.h"

namespace {

bool nearRow(Coord y) { return y >= -labelReach && y <= screenHeight - 1 + labelReach; }

// The stretch of the sine the samples lie on: after extremum m, rising or falling.
struct Stretch {
    std::int64_t extremum;
    bool rising;
};

// Where the next pixel after p begins, worked out from the scales: the x where the row
// or the column changes. Only a guess for the exact search, so the scales are taken
// in plain form; with a ratio or a spacing of 0 or below there is none.
class PixelSeed {
  public:
    explicit PixelSeed(const SweepContext& context, Stretch stretch)
        : run_(context.run), stretch_(stretch) {
        const DocumentState& d = document;
        const long double r = context.curve.scaleRatio;
        usable_ = r > 0 && d.xPlusSpacing > 0 && d.xMinusSpacing > 0 && d.yPlusSpacing > 0 &&
                  d.yMinusSpacing > 0;
        kxPlus_ = r * d.xPlusSpacing / divisor(d.xPlusStep);
        kxMinus_ = r * d.xMinusSpacing / divisor(d.xMinusStep);
        kyPlus_ = r * d.yPlusSpacing / divisor(d.yPlusStep);
        kyMinus_ = r * d.yMinusSpacing / divisor(d.yMinusStep);
    }

    // A guess at the first sample in lo..hi whose pixel is not p, or fallback.
    SampleIndex after(ScreenPoint p, SampleIndex lo, SampleIndex hi, SampleIndex fallback) const {
        if (!usable_) return fallback;
        const long double originX = document.yAxisX;
        const long double originY = document.xAxisY;
        // Columns rise with x: the next one begins half a pixel to the right.
        const long double edge = static_cast<long double>(p.x) + 0.5L;
        const long double xColumn =
            edge > originX ? (edge - originX) / kxPlus_ : -(originX - edge) / kxMinus_;
        // Rows fall as the value rises: the next row begins half a pixel up or down.
        const long double rowEdge =
            static_cast<long double>(p.y) + (stretch_.rising ? -0.5L : 0.5L);
        const long double level =
            rowEdge < originY ? (originY - rowEdge) / kyPlus_ : -(rowEdge - originY) / kyMinus_;
        const long double xRow = levelPosition(level, stretch_.rising, stretch_.extremum);
        const long double x = std::min(xColumn, xRow);
        // The first sample at or beyond x; indexGuess gives the last one before it.
        return std::min(indexGuess(run_, x, lo, hi) + 1, hi);
    }

    // A guess at the first sample in lo..hi whose column is past column, or fallback.
    SampleIndex afterColumn(Coord column, SampleIndex lo, SampleIndex hi,
                            SampleIndex fallback) const {
        if (!usable_) return fallback;
        const long double originX = document.yAxisX;
        const long double edge = static_cast<long double>(column) + 0.5L;
        const long double x =
            edge > originX ? (edge - originX) / kxPlus_ : -(originX - edge) / kxMinus_;
        return std::min(indexGuess(run_, x, lo, hi) + 1, hi);
    }

  private:
    static long double divisor(unsigned step) {
        return step == 0 ? 1.0L : static_cast<long double>(step);
    }

    const SampleRun& run_;
    Stretch stretch_;
    bool usable_ = false;
    long double kxPlus_ = 1, kxMinus_ = 1, kyPlus_ = 1, kyMinus_ = 1;
};

// Whether the row of a sample moves by less than half a pixel from one sample to the
// next, on every stretch of this run: the value 5 sin x moves by at most 5 per unit of
// x, plus the rounding of two values to Float48 (below 2^-37 each for |y| < 8), and the
// row by that times the steepest of the two Y scales. The margins cover the rounding of
// the row positions, whose magnitudes near the screen stay below 2^17.
bool rowsMoveLessThanHalf(const SweepContext& context) {
    const DocumentState& d = document;
    const auto slope = [](unsigned spacing, unsigned step) {
        return static_cast<long double>(spacing) / (step == 0 ? 1.0L : step);
    };
    const long double rows =
        std::fabs(static_cast<long double>(context.curve.scaleRatio)) *
        std::max(slope(d.yPlusSpacing, d.yPlusStep), slope(d.yMinusSpacing, d.yMinusStep));
    const long double valueMove = 5 * context.run.delta + 0x1p-36L;
    return valueMove * rows * (1 + 0x1p-20L) + 0x1p-20L < 0.5L;
}

// The pixels of consecutive samples a..b of one column, whose rows move by less than
// half a pixel per sample: every row from a's to b's, each drawn once, and drawn again
// from itself where it holds several samples. Every row between the two ends holds at
// least two, for a sample can move by less than half of its height; whether an end row
// does is told by its neighbouring sample. So four values stand for the whole column.
void drawColumn(const SweepContext& context, Coord column, SampleIndex a, SampleIndex b) {
    if (column <= 0 || column >= screenWidth - 1) return;
    const Coord firstRow = context.pixel(a).y;
    const Coord lastRow = context.pixel(b).y;
    bool againAtFirst = a != b, againAtLast = a != b;
    if (a != b && firstRow != lastRow) {
        againAtFirst = context.pixel(a + 1).y == firstRow;
        againAtLast = context.pixel(b - 1).y == lastRow;
    }
    paintColumnSamples(column, firstRow, lastRow, againAtFirst, againAtLast);
}

// The consecutive samples first..last, inside the interval, with no marker, whose rows
// move by less than half a pixel per sample: column by column.
void drawColumnRuns(const SweepContext& context, const PixelSeed& seed, SampleIndex first,
                    SampleIndex last) {
    SampleIndex length = 1;
    for (SampleIndex j = first; j <= last;) {
        const Coord column = context.column(j);
        const SampleIndex guess = seed.afterColumn(column, j, last, j + length);
        const SampleIndex next = firstTrue(
            j + 1, last, guess, [&](SampleIndex i) { return context.column(i) != column; });
        drawColumn(context, column, j, next - 1);
        length = next - j;
        j = next;
    }
}

// The consecutive samples first..last, inside the interval, with no marker: the pixels
// they move through, each drawn once.
void drawUnmarkedSamples(const SweepContext& context, Stretch stretch, SampleIndex first,
                         SampleIndex last) {
    if (first > last) return;
    paintLineStyle();
    paintColour(Ink::Line);
    // The rows move one way only; samples in rows far off the screen draw nothing.
    const Coord firstRow = context.pixel(first).y;
    const Coord lastRow = context.pixel(last).y;
    if (!nearRow(firstRow) || !nearRow(lastRow)) {
        const bool downward = lastRow >= firstRow;
        const auto pastTop = [&](SampleIndex j) {
            const Coord row = context.pixel(j).y;
            return downward ? row >= -labelReach : row <= screenHeight - 1 + labelReach;
        };
        const auto pastBottom = [&](SampleIndex j) {
            const Coord row = context.pixel(j).y;
            return downward ? row > screenHeight - 1 + labelReach : row < -labelReach;
        };
        const SampleIndex nearFirst = firstTrueBisect(first, last, pastTop);
        last = firstTrueBisect(nearFirst, last, pastBottom) - 1;
        first = nearFirst;
    }
    const PixelSeed seed(context, stretch);
    if (rowsMoveLessThanHalf(context)) {
        drawColumnRuns(context, seed, first, last);
        return;
    }
    SampleIndex length = 1;
    // The search ends on the first sample of the next pixel; its pixel is kept for the
    // next round.
    SampleIndex known = first;
    ScreenPoint knownPixel = context.pixel(first);
    for (SampleIndex j = first; j <= last;) {
        const ScreenPoint p = known == j ? knownPixel : context.pixel(j);
        known = last + 1;
        // Where pixels hold few samples the last pixel's length is guess enough, and
        // cheaper than working the seed out.
        const SampleIndex guess =
            length >= 16 && j + 1 <= last ? seed.after(p, j + 1, last, j + length) : j + length;
        const SampleIndex next = firstTrue(j + 1, last, guess, [&](SampleIndex i) {
            const ScreenPoint q = context.pixel(i);
            if (q == p) return false;
            if (i < known) {
                known = i;
                knownPixel = q;
            }
            return true;
        });
        if (insideScreen(p)) {
            if (document.plotAsPoints) {
                paintPixel(p, Ink::Line);
            } else {
                paintLineTo(p);
                if (next - j > 1) paintLineToAgain(p);
            }
        }
        length = next - j;
        j = next;
    }
}

// Samples first..last outside the interval: the first one there is marked, the others
// draw nothing and only leave red as the colour.
void sweepOutside(const SweepContext& context, SampleIndex first, SampleIndex last) {
    if (first > last) return;
    if (!sweep.outsideInterval) sweepSampleOfRun(context, first++);
    if (first <= last) paintColour(Ink::Red);
}

// Samples first..last inside the interval: the first one back is marked, and so is
// every whole-number crossing.
void sweepInside(const SweepContext& context, Stretch stretch, SampleIndex first,
                 SampleIndex last) {
    if (first > last) return;
    if (sweep.outsideInterval) sweepSampleOfRun(context, first++);
    while (first <= last) {
        const SampleIndex crossing = nextWholeCrossing(context.run, first, sweep.step);
        if (crossing > last) {
            drawUnmarkedSamples(context, stretch, first, last);
            break;
        }
        drawUnmarkedSamples(context, stretch, first, crossing - 1);
        sweepSampleOfRun(context, crossing);
        first = crossing + 1;
    }
}

}  // namespace

void sweepNearStretch(const SweepContext& context, SampleIndex first, SampleIndex last) {
    const SampleRun& run = context.run;
    while (first <= last) {
        const std::int64_t m = extremumAtOrBelow(run.at(first));
        const long double end = sineExtremum(m + 1);
        const SampleIndex next = firstTrue(first, last, indexGuess(run, end, first, last),
                                           [&](SampleIndex j) { return run.at(j) >= end; });
        const InsideRange inside = insideRange(context, first, next - 1, m % 2 != 0, m);
        if (inside.first > inside.last) {
            sweepOutside(context, first, next - 1);
        } else {
            sweepOutside(context, first, inside.first - 1);
            sweepInside(context, Stretch{m, m % 2 != 0}, inside.first, inside.last);
            sweepOutside(context, inside.last + 1, next - 1);
        }
        first = next;
    }
}
