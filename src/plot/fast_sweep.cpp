#include "plot/fast_sweep.h"

#include <algorithm>

#include "core/run_observer.h"
#include "core/setting_limits.h"
#include "plot/float48.h"
#include "plot/sweep_context.h"

namespace {

// The formula curves' X interval as the reference sweep holds it.
long double heldInterval(std::int32_t bound) {
    return std::clamp(bound, -intervalLimit, intervalLimit);
}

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
    sweepFarStretch(context, 0, nearFirst - 1);
    sweepNearStretch(context, nearFirst, nearEnd - 1);
    sweepFarStretch(context, nearEnd, last);
    sweep.sweepX = run.at(last);
    sweep.sweepY = context.y(last);
}

void drawFormulaCurveFast(const CurveSettings& curve) {
    const long double xPlus = heldInterval(curve.intervalXPlus);
    sweep.sweepX = heldInterval(curve.intervalXMinus);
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
    plotMarkedPoint();
}

}  // namespace

void sweepOneSample(const CurveSettings& curve) {
    sweep.sweepY = fastFormulaValue(sweep.sweepX);
    if (curve.intervalYMinus <= sweep.sweepY && sweep.sweepY <= curve.intervalYPlus) {
        if (sweep.outsideInterval) {
            plotMarkedPoint();
            sweep.outsideInterval = false;
        }
        plotPoint(sweep.sweepX, sweep.sweepY, curve.lineColour, false);
        if (nearWholeNumber(sweep.sweepX, sweep.step)) plotMarkedPoint();
    } else {
        plotPoint(sweep.sweepX, sweep.sweepY, 4, false);
        if (!sweep.outsideInterval) {
            plotMarkedPoint();
            sweep.outsideInterval = true;
        }
    }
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
    sweep.curve = c;
    sweep.step = sweepStep();
    sweep.outsideInterval = false;
    sweep.pointIndex = 1;
    drawFormulaCurveFast(curve);
}

void drawCurvesFast() {
    // An observer asks for every sample and every marked point, which only the
    // reference sweep visits one by one.
    if (const RunObserver* observer = runObserver();
        observer != nullptr && observer->watchesSweep()) {
        drawCurvesReference();
        return;
    }
    for (int c = 1; c <= curvesToDraw(); ++c) {
        sweep.lineStarted = false;
        drawCurveFast(c);
    }
}
