#pragma once
// What the parts of the fast sweep share while one run of samples of one formula curve
// is drawn: the curve, the run, and the exact value and pixel of any sample of it.

#include "core/document_state.h"
#include "plot/curve_sweep.h"
#include "plot/map_to_screen.h"
#include "plot/sweep_pixel.h"
#include "plot/sweep_progression.h"
#include "plot/sweep_sine.h"

struct SweepContext {
    const CurveSettings& curve;
    SampleRun run;

    long double x(SampleIndex j) const { return run.at(j); }
    long double y(SampleIndex j) const { return sweepSine(run.at(j)); }
    bool inside(long double y) const {
        return curve.intervalYMinus <= y && y <= curve.intervalYPlus;
    }
    ScreenPoint pixel(SampleIndex j) const { return sweepPixel(sweep.curve, x(j), y(j)); }
    // The column of sample j; it does not depend on the value.
    Coord column(SampleIndex j) const { return sweepPixel(sweep.curve, x(j), 0).x; }
};

// The reference sweep's work for the one formula sample at sweep.sweepX: its value,
// then its point, marked points and change of outsideInterval.
void sweepOneSample(const CurveSettings& curve);
// The same for sample j of the run.
void sweepSampleOfRun(const SweepContext& context, SampleIndex j);

// Samples first..last of the run, all in columns near the screen.
void sweepNearStretch(const SweepContext& context, SampleIndex first, SampleIndex last);
// Samples first..last of the run, all in columns far off the screen: nothing of them
// can be seen, only the state they leave is set.
void sweepFarStretch(const SweepContext& context, SampleIndex first, SampleIndex last);

// The samples within lo..hi, where the value only rises (rising) or only falls, whose
// values lie inside the curve's Y interval: first..last, empty when first > last.
struct InsideRange {
    SampleIndex first;
    SampleIndex last;
};
InsideRange insideRange(const SweepContext& context, SampleIndex lo, SampleIndex hi, bool rising,
                        std::int64_t extremum);
