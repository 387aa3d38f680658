#pragma once
// The sample positions of a formula curve in closed form. Within one binade of x, adding
// the step in extended precision and rounding to Float48 moves every position by the
// same amount, because every position there is a multiple of the binade's 40-bit grid
// and both roundings then depend only on the step. A stretch of the sweep is therefore
// an arithmetic progression x_j = start + j * delta, exact in long double.

#include <cstdint>

#include "plot/sweep_search.h"

struct SampleRun {
    long double start = 0;
    long double delta = 0;
    SampleIndex count = 0;  // samples 0 .. count - 1

    // Exact for every j of the run and for a few beyond it: j * delta and the sum are
    // multiples of the grid well below 2^64 of it.
    long double at(SampleIndex j) const { return start + static_cast<long double>(j) * delta; }
    SampleIndex last() const { return count - 1; }
};

// The longest run of samples beginning at x (a Float48 value) in which every sample's
// successor, x_j + step rounded to Float48, is x_j + delta, every sample lies below
// xPlus and, unless the samples are swept through zero (formulas evaluated: no sample
// jumps to 1.0), every sample lies at or above 0.5 in magnitude. count is 0 when x must
// be stepped on its own: close to the edge of its binade, where the next position would
// jump, at 0, or when the step no longer moves x. The successor of the last sample is
// at(count), which may be at or beyond xPlus.
enum class NearZero : std::uint8_t { JumpsToOne, SweptThrough };
SampleRun sampleRunFrom(long double x, long double step, long double xPlus,
                        NearZero nearZero = NearZero::JumpsToOne);

// The first sample j' >= j of the run that passes a whole number, or run.count.
SampleIndex nextWholeCrossing(const SampleRun& run, SampleIndex j, long double step);
// The last sample j' <= j of the run that passes a whole number, or -1.
SampleIndex previousWholeCrossing(const SampleRun& run, SampleIndex j, long double step);

// A guess at the index where run.at(i) reaches value, clamped to [lo, hi]; searches
// start from it.
SampleIndex indexGuess(const SampleRun& run, long double value, SampleIndex lo, SampleIndex hi);
