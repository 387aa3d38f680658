// Samples in columns far off the screen draw nothing and write no visible label; they
// leave only the side of the Y interval of the last sample, the colour its point set,
// and, when values are shown, the current position at the pixel of the last marked
// point, from which the next visible line is drawn.

#include <algorithm>

#include "plot/sweep_context.h"
#include "plot/sweep_paint.h"

namespace {

// The last sample of first..last whose side of the Y interval differs from the one
// before it (outsideBefore before first), or -1.
SampleIndex lastSideChange(const SweepContext& context, SampleIndex first, SampleIndex last,
                           bool outsideBefore, bool outsideAtEnd) {
    const SampleRun& run = context.run;
    const long double bottom = context.curve.intervalYMinus;
    const long double top = context.curve.intervalYPlus;
    // The value never leaves -5..5: an interval that holds all of it, or none, sees no
    // change of side within the stretch, however long it is.
    if ((bottom <= -5 && top >= 5) || bottom > top || bottom > 5 || top < -5) {
        return outsideBefore != outsideAtEnd ? first : -1;
    }
    SampleIndex hi = last;
    for (;;) {
        // The stretch of the sine that holds hi, cut to the range.
        const std::int64_t m = extremumAtOrBelow(run.at(hi));
        const long double start = sineExtremum(m);
        const SampleIndex lo = firstTrue(first, hi, indexGuess(run, start, first, hi),
                                         [&](SampleIndex j) { return run.at(j) >= start; });
        const InsideRange inside = insideRange(context, lo, hi, m % 2 != 0, m);
        const bool someInside = inside.first <= inside.last;
        SampleIndex differing = -1;
        if (outsideAtEnd) {
            if (someInside) differing = inside.last;
        } else if (!someInside || inside.last < hi) {
            differing = hi;
        } else if (inside.first > lo) {
            differing = inside.first - 1;
        }
        if (differing >= 0) return differing + 1;
        if (lo == first) break;
        hi = lo - 1;
    }
    return outsideBefore != outsideAtEnd ? first : -1;
}

}  // namespace

void sweepFarStretch(const SweepContext& context, SampleIndex first, SampleIndex last) {
    if (first > last) return;
    const long double yLast = context.y(last);
    const bool outsideAtEnd = !context.inside(yLast);
    const bool outsideBefore = sweep.outsideInterval;
    if (document.showPointValues) {
        // Marked points are the changes of side and the whole-number crossings inside
        // the interval; a crossing outside it lies after the last change anyway.
        SampleIndex marked = lastSideChange(context, first, last, outsideBefore, outsideAtEnd);
        const SampleIndex crossing = previousWholeCrossing(context.run, last, sweep.step);
        if (crossing >= first && crossing > marked && context.inside(context.y(crossing))) {
            marked = crossing;
        }
        if (marked >= 0) {
            paintMove(context.pixel(marked));
        }
    }
    // A sample outside the interval that is not the first one there leaves red set.
    const bool outsideBeforeEnd =
        last > first ? !context.inside(context.y(last - 1)) : outsideBefore;
    paintColour(outsideAtEnd && outsideBeforeEnd ? Ink::Red : Ink::Line);
    sweep.outsideInterval = outsideAtEnd;
    sweep.pixel = sweepPixel(sweep.curve, context.x(last), yLast);
}
