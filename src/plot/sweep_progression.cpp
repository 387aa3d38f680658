#include "plot/sweep_progression.h"

#include <cmath>

#include "plot/curve_sweep.h"
#include "plot/float48.h"

namespace {

// Conversions of quotients to indices, held inside the range before the cast.
SampleIndex clampToIndex(long double q, SampleIndex lo, SampleIndex hi) {
    if (!(q > static_cast<long double>(lo))) return lo;
    if (q >= static_cast<long double>(hi)) return hi;
    return static_cast<SampleIndex>(q);
}

}  // namespace

SampleIndex indexGuess(const SampleRun& run, long double value, SampleIndex lo, SampleIndex hi) {
    return clampToIndex((value - run.start) / run.delta, lo, hi);
}

SampleRun sampleRunFrom(long double x, long double step, long double xPlus, NearZero nearZero) {
    SampleRun run{x, 0, 0};
    // 0 has no binade of its own.
    if (x == 0 || !(x < xPlus)) return run;
    if (nearZero == NearZero::JumpsToOne && std::nearbyint(x) == 0.0L) return run;
    const long double delta = roundToFloat48(x + step) - x;
    if (!(delta > 0)) return run;
    run.delta = delta;
    int exponent = 0;
    std::frexp(std::fabs(x), &exponent);  // 2^(exponent - 1) <= |x| < 2^exponent
    const long double top = std::ldexp(1.0L, exponent);
    const long double bottom = std::ldexp(1.0L, exponent - 1);
    // A sample keeps the constant delta while x_j + step, and so its rounded successor,
    // stays inside the binade; two steps of room cover every rounding on the way.
    const auto leavesBinade = [&](SampleIndex j) {
        const long double ahead = run.at(j) + 2 * step;
        return x > 0 ? ahead >= top : ahead > -bottom;
    };
    const long double edge = x > 0 ? top - 2 * step : -bottom - 2 * step;
    // A binade holds at most (top - bottom) / delta + 1 samples.
    const SampleIndex most = clampToIndex((top - bottom) / delta + 2, 0, SampleIndex{1} << 50);
    const SampleIndex inBinade = firstTrue(0, most, indexGuess(run, edge, 0, most), leavesBinade);
    const auto reachesEnd = [&](SampleIndex j) { return run.at(j) >= xPlus; };
    const SampleIndex beforeEnd =
        firstTrue(0, inBinade, indexGuess(run, xPlus, 0, inBinade), reachesEnd);
    run.count = beforeEnd < inBinade ? beforeEnd : inBinade;
    return run;
}

SampleIndex nextWholeCrossing(const SampleRun& run, SampleIndex j, long double step) {
    while (j < run.count) {
        const long double x = run.at(j);
        if (nearWholeNumber(x, step)) return j;
        SampleIndex next;
        if (x > 0) {
            // The next whole number above x; its first sample is the candidate.
            const long double whole = std::floor(x) + 1;
            next = firstTrue(j + 1, run.count - 1, indexGuess(run, whole, j + 1, run.count - 1),
                             [&](SampleIndex i) { return run.at(i) >= whole; });
        } else {
            // |x| falls toward the whole number below it: the candidate is the first
            // sample whose magnitude lies less than a step above it.
            const long double whole = std::floor(-x);
            next = firstTrue(j + 1, run.count - 1,
                             indexGuess(run, -(whole + step), j + 1, run.count - 1),
                             [&](SampleIndex i) { return -run.at(i) - whole < step; });
        }
        j = next;
    }
    return run.count;
}

SampleIndex previousWholeCrossing(const SampleRun& run, SampleIndex j, long double step) {
    while (j >= 0) {
        const long double x = run.at(j);
        if (nearWholeNumber(x, step)) return j;
        SampleIndex previous;
        if (x > 0) {
            // The whole number below x: its crossing samples lie less than a step above
            // it, and the last of them is the candidate.
            const long double whole = std::floor(x);
            previous = firstTrue(0, j, indexGuess(run, whole + step, 0, j),
                                 [&](SampleIndex i) { return run.at(i) - whole >= step; }) -
                       1;
        } else {
            // The whole number above |x|: the last sample still at or beyond it.
            const long double whole = std::floor(-x) + 1;
            previous = firstTrue(0, j, indexGuess(run, -whole, 0, j),
                                 [&](SampleIndex i) { return -run.at(i) < whole; }) -
                       1;
        }
        j = previous;
    }
    return -1;
}
