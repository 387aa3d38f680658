// Samples in columns near the screen. Between two extrema of the sine the value moves
// one way only, so the samples inside the Y interval are one stretch, and every pixel
// is held by consecutive samples. Samples with a marker (whole-number crossings, the
// changes of side) are drawn one by one as the reference sweep draws them; between them
// every sample only draws a line in the curve's colour to its pixel, so one line to
// each new pixel, and one more from the pixel to itself when several samples share it,
// paint exactly the same pixels.

#include "plot/sweep_context.h"

namespace {

bool nearRow(Coord y) { return y >= -labelReach && y <= screenHeight - 1 + labelReach; }

// The consecutive samples first..last, inside the interval, with no marker: the pixels
// they move through, each drawn once.
void drawUnmarkedSamples(const SweepContext& context, SampleIndex first, SampleIndex last) {
    if (first > last) return;
    const CurveSettings& curve = context.curve;
    setlinestyle(curveLineStyle(curve), 0, curve.thickLine ? 3 : 1);
    setcolor(curve.lineColour);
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
    SampleIndex length = 1;
    // The search ends on the first sample of the next pixel; its pixel is kept for the
    // next round.
    SampleIndex known = first;
    ScreenPoint knownPixel = context.pixel(first);
    for (SampleIndex j = first; j <= last;) {
        const ScreenPoint p = known == j ? knownPixel : context.pixel(j);
        known = last + 1;
        const SampleIndex next = firstTrue(j + 1, last, j + length, [&](SampleIndex i) {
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
                putpixel(p.x, p.y, curve.lineColour);
            } else {
                lineto(p.x, p.y);
                if (next - j > 1) lineto(p.x, p.y);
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
    if (first <= last) setcolor(4);
}

// Samples first..last inside the interval: the first one back is marked, and so is
// every whole-number crossing.
void sweepInside(const SweepContext& context, SampleIndex first, SampleIndex last) {
    if (first > last) return;
    if (sweep.outsideInterval) sweepSampleOfRun(context, first++);
    while (first <= last) {
        const SampleIndex crossing = nextWholeCrossing(context.run, first, sweep.step);
        if (crossing > last) {
            drawUnmarkedSamples(context, first, last);
            break;
        }
        drawUnmarkedSamples(context, first, crossing - 1);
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
            sweepInside(context, inside.first, inside.last);
            sweepOutside(context, inside.last + 1, next - 1);
        }
        first = next;
    }
}
