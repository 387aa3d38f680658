/*
 * Fills the shared document with benchmark settings and works out how many samples a sweep over it
 * takes. The loaders reset the document before changing it, so a call to narrowCurves has to come
 * after a loader. Counting walks each formula curve from one sample run to the next and finds the
 * visible part of a run by searching, so its cost follows the number of runs, not of samples.
 */
#include "bench_documents.h"

#include <algorithm>
#include <cmath>

#include "core/document_state.h"
#include "plot/curve_sweep.h"
#include "plot/float48.h"
#include "plot/map_to_screen.h"
#include "plot/sweep_progression.h"

void loadDefaultDocument() { resetDocument(); }

void loadExtremeDocument(std::uint16_t xSpacing, std::uint16_t xStep) {
    resetDocument();
    DocumentState& d = document;
    d.curveCount = 10;
    d.precision = 55000;
    d.xPlusSpacing = d.xMinusSpacing = xSpacing;
    d.xPlusStep = d.xMinusStep = xStep;
    for (CurveSettings& curve : d.curves) {
        curve.intervalXMinus = -100000;
        curve.intervalXPlus = 100000;
        curve.intervalYMinus = -3;
        curve.intervalYPlus = 3;
    }
}

void narrowCurves(std::int32_t from, std::int32_t to) {
    for (CurveSettings& curve : document.curves) {
        curve.intervalXMinus = from;
        curve.intervalXPlus = to;
    }
}

namespace {

bool onScreenColumn(Coord x) { return x > 0 && x < screenWidth - 1; }

// The samples of one formula curve, as the sweep steps through them.
SampleCount countCurve(int c) {
    const CurveSettings& curve = document.curves[static_cast<std::size_t>(c)];
    const long double step = sweepStep();
    const long double xPlus = curve.intervalXPlus;
    long double x = curve.intervalXMinus;
    SampleCount count;
    bool first = true;
    for (;;) {
        const SampleRun run = first ? SampleRun{} : sampleRunFrom(x, step, xPlus);
        first = false;
        long double last = x;
        if (run.count == 0) {
            // A lone position that rounds to 0 is replaced by 1, and the sweep goes on from there:
            // with a step of 0.2, -0.4 becomes 1 and the next position is 1.2.
            if (std::nearbyint(x) == 0.0L) x = 1.0L;
            last = x;
            count.total += 1;
            if (onScreenColumn(mapToScreen(c, x, 0).x)) count.onScreen += 1;
        } else {
            last = run.at(run.last());
            count.total += static_cast<double>(run.count);
            const auto column = [&](SampleIndex j) { return mapToScreen(c, run.at(j), 0).x; };
            // The search needs columns that move one way along the run, so the direction decides
            // which edge is met first. For columns 637, 638, 639, 640 the first index at or past 1
            // is 0 and the first at or past 639 is 2, which gives 2 visible samples.
            const bool rightward = column(run.last()) >= column(0);
            const auto reached = [&](Coord edge) {
                return firstTrue(0, run.last(), 0, [&](SampleIndex j) {
                    return rightward ? column(j) >= edge : column(j) < edge;
                });
            };
            const SampleIndex a = reached(rightward ? 1 : screenWidth - 1);
            const SampleIndex b = reached(rightward ? screenWidth - 1 : 1);
            count.onScreen += static_cast<double>(std::max<SampleIndex>(0, b - a));
        }
        const long double next = roundToFloat48(last + step);
        // Once rounding swallows the step, the position stands still and the loop would never end.
        // The interval's right end itself is not counted.
        if (next == last || next >= xPlus) break;
        x = next;
    }
    return count;
}

}  // namespace

SampleCount countSamples() {
    SampleCount count;
    for (int c = 1; c <= curvesToDraw(); ++c) {
        if (document.curves[static_cast<std::size_t>(c)].tableInput != 0) continue;
        const SampleCount one = countCurve(c);
        count.total += one.total;
        count.onScreen += one.onScreen;
    }
    return count;
}
