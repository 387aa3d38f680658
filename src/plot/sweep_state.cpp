/*
 * Holds each thread's sweep state, its reset, and lookups of curve settings.
 */
#include "plot/sweep_state.h"

#include "platform/runtime/run_state.h"

thread_local constinit CurveSweep sweep;

namespace {

// Resets only the calling thread's copy.
const RunStateEntry sweepEntry([] { sweep = {}; });

}  // namespace

const CurveSettings& sweptCurve() { return document.curves[static_cast<std::size_t>(sweep.curve)]; }

int curveLineStyle(const CurveSettings& curve) {
    return curve.lineStyle <= 3 ? curve.lineStyle : 0;
}
