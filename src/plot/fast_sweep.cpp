#include "plot/fast_sweep.h"

#include <algorithm>

#include "core/run_observer.h"
#include "platform/graphics/drawing_record.h"
#include "plot/float48.h"
#include "plot/painted_over.h"
#include "plot/sweep_context.h"
#include "plot/sweep_paint.h"
#include "plot/unchanged_lines.h"

namespace {

// Whether two curves' samples take the same path: the same X and Y interval, ratio and
// start, formula curves both (the value never depends on the formula's text).
bool sameSamplePath(const CurveSettings& a, const CurveSettings& b);

// One run: the columns move one way only, so the samples in columns near the screen
// are one stretch between two far ones.
void sweepRun(const SweepContext& context) {
    const SampleRun& run = context.run;
    const SampleIndex last = run.last();
    const bool rightward = context.column(last) >= context.column(0);
    const auto pastLeft = [&](SampleIndex j) {
        return rightward ? context.column(j) >= -labelReach : context.column(j) < -labelReach;
    };
    const auto pastRight = [&](SampleIndex j) {
        return rightward ? context.column(j) > screenWidth - 1 + labelReach
                         : context.column(j) <= screenWidth - 1 + labelReach;
    };
    // Rightward the near stretch begins past the left edge and ends before the right
    // one; leftward the other way round.
    SampleIndex nearFirst, nearEnd;
    if (rightward) {
        nearFirst = firstTrue(0, last, 0, pastLeft);
        nearEnd = firstTrue(nearFirst, last, nearFirst, pastRight);
    } else {
        nearFirst = firstTrue(0, last, 0, pastRight);
        nearEnd = firstTrue(nearFirst, last, nearFirst, pastLeft);
    }
    // Samples below drawnFrom are stepped over like far ones.
    const SampleIndex drawnFirst = std::clamp(
        firstTrue(nearFirst, nearEnd - 1, indexGuess(run, sweep.drawnFrom, nearFirst, nearEnd - 1),
                  [&](SampleIndex j) { return run.at(j) >= sweep.drawnFrom; }),
        nearFirst, nearEnd);
    sweepFarStretch(context, 0, drawnFirst - 1);
    sweepNearStretch(context, drawnFirst, nearEnd - 1);
    sweepFarStretch(context, nearEnd, last);
    sweep.sweepX = run.at(last);
    sweep.sweepY = context.y(last);
}

void sweepFormulaSliceFast(const CurveSettings& curve, long double from, long double xPlus) {
    sweep.drawnFrom = drawnFromFor(sweep.curve, from, xPlus);
    sweep.sweepX = from;
    // The first sample begins the line, so it is always taken on its own.
    bool first = true;
    for (;;) {
        const SampleRun run = first ? SampleRun{} : sampleRunFrom(sweep.sweepX, sweep.step, xPlus);
        first = false;
        if (run.count == 0) {
            sweepOneSample(curve);
        } else {
            sweepRun(SweepContext{curve, run});
        }
        const long double next = roundToFloat48(sweep.sweepX + sweep.step);
        if (next == sweep.sweepX) break;
        sweep.sweepX = next;
        if (sweep.sweepX >= xPlus) break;
    }
    sweep.steppedOver = false;
    plotMarkedPoint(Rounding::Significand);
}

}  // namespace

void sweepOneSample(const CurveSettings& curve) {
    sweep.sweepY = fastFormulaValue(sweep.sweepX);
    plotSample(curve, Rounding::Significand);
}

void sweepSampleOfRun(const SweepContext& context, SampleIndex j) {
    sweep.sweepX = context.x(j);
    sweepOneSample(context.curve);
}

void drawCurveFast(int c) {
    const CurveSettings& curve = document.curves[static_cast<std::size_t>(c)];
    if (curve.tableInput != 0) {
        drawCurve(c);
        return;
    }
    drawCurveSliceFast(c, curve.intervalXMinus, curve.intervalXPlus);
}

void drawCurveSliceFast(int c, long double from, long double to) {
    beginCurve(c);
    sweepFormulaSliceFast(document.curves[static_cast<std::size_t>(c)], from, to);
}

namespace {

bool sameSamplePath(const CurveSettings& a, const CurveSettings& b) {
    return a.tableInput == 0 && b.tableInput == 0 && a.intervalXMinus == b.intervalXMinus &&
           a.intervalXPlus == b.intervalXPlus && a.intervalYMinus == b.intervalYMinus &&
           a.intervalYPlus == b.intervalYPlus && a.scaleRatio == b.scaleRatio &&
           (a.startAtOrigin != 0) == (b.startAtOrigin != 0);
}

}  // namespace

void drawCurvesFast() {
    // An observer asks for every sample and every marked point, which only the
    // reference sweep visits one by one.
    if (const RunObserver* observer = runObserver();
        observer != nullptr && observer->watchesSweep()) {
        drawCurvesReference();
        return;
    }
    const auto curve = [](int c) -> const CurveSettings& {
        return document.curves[static_cast<std::size_t>(c)];
    };
    // A curve whose path a later curve shares keeps its calls, and the later curves
    // make them again with their own settings instead of sweeping; curves are still
    // painted one after the other, so markers flood-filled over earlier curves come
    // out the same. One record is kept at a time.
    PaintRecord record;
    int recorded = 0;
    const auto replays = [&](int c) {
        return recorded != 0 && record.complete && sameSamplePath(curve(c), curve(recorded));
    };
    // A curve whose calls the next curve makes right after it, painting over them, is
    // not painted, unless the calls themselves are being kept for a vector picture.
    PaintedOver over(record);
    const auto nextMakesTheCalls = [&](int c) {
        return c < curvesToDraw() && sameSamplePath(curve(c), curve(c + 1)) &&
               activeDrawingRecord == nullptr;
    };
    const auto paint = [&] {
        replayPaintRecord(record);
        over.screenChanged();
    };
    for (int c = 1; c <= curvesToDraw(); ++c) {
        sweep.lineStarted = false;
        if (replays(c)) {
            sweep.curve = c;
            if (!nextMakesTheCalls(c) || !over.coveredBy(curve(c), curve(c + 1))) paint();
            sweep = record.end;
            sweep.curve = c;
            continue;
        }
        bool shared = false;
        Coord reach = 0;  // of the markers of the curves that will make the calls again
        for (int later = c + 1; later <= curvesToDraw(); ++later) {
            if (!sameSamplePath(curve(c), curve(later))) continue;
            shared = true;
            reach = std::max(reach, markerReach(curve(later)));
        }
        if (!shared) {
            drawCurveFast(c);
            over.screenChanged();
            continue;
        }
        // Where the next curve may paint over this one, its calls are kept without being
        // made and made from the record only if the screen shows they must be. An
        // observer is told of each marked point once it is drawn.
        const bool unpainted = nextMakesTheCalls(c) && runObserver() == nullptr &&
                               PaintedOver::mayCover(curve(c), curve(c + 1));
        if (unpainted) {
            startUnpaintedRecord(record, reach);
        } else {
            startPaintRecord(record, reach);
        }
        drawCurveFast(c);
        stopPaintRecord();
        record.end = sweep;
        recorded = c;
        over.recordChanged();
        // A record given up at a bound was painted all the same.
        if (!unpainted || !record.complete) {
            over.screenChanged();
        } else if (!over.coveredBy(curve(c), curve(c + 1))) {
            paint();
        }
    }
}
