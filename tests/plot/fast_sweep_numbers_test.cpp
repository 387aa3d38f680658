// The closed forms of the fast sweep against the reference's own arithmetic, step by
// step: the sample positions, the whole-number crossings, the value and the pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/document_state.h"
#include "plot/curve_sweep.h"
#include "plot/float48.h"
#include "plot/formula_value.h"
#include "plot/map_to_screen.h"
#include "plot/sweep_pixel.h"
#include "plot/sweep_progression.h"
#include "plot/sweep_sine.h"

namespace {

// One SplitMix64 step. The state is advanced in place, so the draws depend on the order of the
// calls; with the fixed seeds used below, a failing sample comes up again at the same loop index.
std::uint64_t mix(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Starting points on both sides of 0, in small and large binades, and just below the
// edges of binades, where the distance between samples changes.
std::vector<long double> starts() {
    std::vector<long double> xs = {-100000, -65537, -65536.5L, -1025, -17,      -4.75L, -1,
                                   -0.75L,  1,      1.999L,    3.5L,  1023.25L, 65535,  99990};
    // Values such as 1.999 have no exact binary form, so they are rounded first; the sweep's
    // positions are rounded to Float48 after each step, and a start must be such a position too.
    for (long double& x : xs) x = roundToFloat48(x);
    // Edges run 1, 4, 16 up to 65536. The positive start, 0.97 for edge 1, climbs over the edge
    // into wider spacing; the negative one, -1.03, climbs past -1 into narrower spacing.
    for (long double edge = 1; edge <= 65536; edge *= 4) {
        xs.push_back(roundToFloat48(edge - 0.03L));
        xs.push_back(roundToFloat48(-edge - 0.03L));
    }
    return xs;
}

TEST(SampleRunTest, RunsFollowTheSweepStepByStep) {
    const int precisions[] = {1, 3, 50, 997, 55000};
    for (int precision : precisions) {
        const long double step = 1.0L / precision;
        for (long double start : starts()) {
            long double x = start;
            const long double xPlus = start + 3000 * step;
            // Several runs and single steps in a row, each checked sample by sample.
            for (int pieces = 0; pieces < 6 && x < xPlus; ++pieces) {
                // Samples that round to 0 are replaced by 1, so a run has to start outside that
                // interval. Under the default rounding mode, ties go to even, so 0.5 and -0.5
                // count as 0 as well.
                if (std::nearbyint(x) == 0.0L) x = 1.0L;
                const SampleRun run = sampleRunFrom(x, step, xPlus);
                long double expected = x;
                // The cap bounds the work should a run report far more samples than the 3000 steps
                // up to xPlus suggest.
                const SampleIndex checked = std::min<SampleIndex>(run.count, 4000);
                for (SampleIndex j = 0; j < checked; ++j) {
                    ASSERT_EQ(run.at(j), expected) << "precision " << precision << " start "
                                                   << static_cast<double>(start) << " sample " << j;
                    ASSERT_LT(run.at(j), xPlus);
                    ASSERT_NE(std::nearbyint(run.at(j)), 0.0L);
                    // Each sum is rounded before the next addition, so the rounding errors build
                    // up as in the stepwise sweep. The closed form must match this exactly, not
                    // merely come close to start + j * step.
                    expected = roundToFloat48(expected + step);
                }
                // Only when the whole run was walked does expected hold the position one past its
                // end.
                if (run.count > 0 && run.count <= 4000) {
                    // The sample after the run is the run's successor.
                    ASSERT_EQ(run.at(run.count), expected);
                    x = expected;
                } else {
                    // An empty or only partly checked run is left by one ordinary rounded step,
                    // from x itself or from the run's last sample, so that each piece moves on.
                    x = roundToFloat48((run.count > 0 ? run.at(run.last()) : x) + step);
                }
            }
        }
    }
}

TEST(SampleRunTest, CrossingsAreTheSamplesThatPassAWholeNumber) {
    const int precisions[] = {1, 3, 7, 50, 997};
    for (int precision : precisions) {
        const long double step = 1.0L / precision;
        for (long double start : starts()) {
            const SampleRun run = sampleRunFrom(start, step, start + 4000 * step);
            if (run.count == 0) continue;
            std::vector<SampleIndex> crossings;
            // The reference list is built by testing each sample in turn, so it is in ascending
            // order and the scan below can move through it once.
            for (SampleIndex j = 0; j < run.count; ++j) {
                if (nearWholeNumber(run.at(j), step)) crossings.push_back(j);
            }
            // Forward from every sample to the next crossing, and back to the last one.
            std::size_t next = 0;
            for (SampleIndex j = 0; j < run.count; ++j) {
                while (next < crossings.size() && crossings[next] < j) ++next;
                // next is the first crossing at or after j. With crossings 2 and 5 in a run of 8,
                // j = 3 gives forward 5 and backward 2, j = 5 gives 5 for both, j = 1 gives
                // backward -1, and j = 6 gives forward 8, the run's count.
                const SampleIndex forward = next < crossings.size() ? crossings[next] : run.count;
                const SampleIndex backward = next < crossings.size() && crossings[next] == j ? j
                                             : next == 0                                     ? -1
                                                         : crossings[next - 1];
                ASSERT_EQ(nextWholeCrossing(run, j, step), forward)
                    << "precision " << precision << " start " << static_cast<double>(start) << " j "
                    << j;
                ASSERT_EQ(previousWholeCrossing(run, j, step), backward)
                    << "precision " << precision << " start " << static_cast<double>(start) << " j "
                    << j;
            }
        }
    }
}

TEST(SweepSineTest, EqualsTheExtendedValueRoundedToFloat48) {
    std::uint64_t state = 7;
    for (int i = 0; i < 400000; ++i) {
        // Float48 positions over the whole range of the sweep, most of them small.
        const long double span = (i % 4 == 0) ? 100000.0L : (i % 4 == 1) ? 100.0L : 8.0L;
        // Dropping 11 bits leaves 53, so unit lies in [0, 1) and the position below in [-span,
        // span) before rounding.
        const long double unit = static_cast<long double>(mix(state) >> 11) / 0x1p53L;
        const long double x = roundToFloat48((2 * unit - 1) * span);
        if (std::nearbyint(x) == 0.0L) continue;
        // formulaValue can overwrite its argument, so it works on a copy and x stays as it was for
        // sweepSine and the message.
        long double copy = x;
        const long double expected = formulaValue(copy);
        ASSERT_EQ(sweepSine(x), expected) << static_cast<double>(x);
    }
    // Positions next to zeros of the sine, where the value is tiny.
    for (int m = 1; m < 30000; m += 7) {
        const long double zero = roundToFloat48(m * 3.14159265358979323846264338327950288L);
        for (int k = -2; k <= 2; ++k) {
            // The offset scales with the zero itself, by 2^-39 of it. A fixed offset that is
            // suitable near 3.14 would be lost in the rounding near 94000, where the largest m
            // lands.
            const long double x = roundToFloat48(zero + k * std::ldexp(zero, -39));
            long double copy = x;
            ASSERT_EQ(sweepSine(x), formulaValue(copy)) << static_cast<double>(x);
        }
    }
}

// The fast sweep's value replaces the same positions by 1 as the reference's, around
// the halves where the rounding to 0 ends, and gives the same value everywhere.
TEST(SweepSineTest, FastFormulaValueEqualsTheReference) {
    std::vector<long double> positions = {0.0L, -0.0L, 1.0L, -1.0L, 1.5L, -1.5L, 2.5L, -2.5L};
    for (const long double half : {0.5L, -0.5L}) {
        positions.push_back(half);
        // The targets are 0 and the whole number beyond the half. On each side this takes three
        // adjacent long double values, finer than Float48, and then one point 2^-40 away, to pin
        // down on which side of the tie the replacement stops.
        for (const long double toward : {0.0L, 2 * half}) {
            long double x = half;
            for (int k = 0; k < 3; ++k) positions.push_back(x = std::nextafter(x, toward));
            positions.push_back(roundToFloat48(half + (toward - half) * 0x1p-39L));
        }
    }
    std::uint64_t state = 26;
    for (int i = 0; i < 20000; ++i)
        positions.push_back(
            roundToFloat48((static_cast<long double>(mix(state) >> 11) / 0x1p53L - 0.5L) * 4));
    for (const long double x : positions) {
        long double fast = x, reference = x;
        const long double value = fastFormulaValue(fast);
        ASSERT_EQ(value, formulaValue(reference)) << static_cast<double>(x);
        // The position matters as well as the value: both functions may rewrite it to 1, and the
        // caller sees the result.
        ASSERT_EQ(fast, reference) << static_cast<double>(x);
    }
}

TEST(SweepPixelTest, EqualsMapToScreen) {
    // Both pixel functions depend on the global document, so the test starts from its reset state
    // and then changes only the fields drawn below.
    resetDocument();
    std::uint64_t state = 11;
    const std::uint16_t spacings[] = {0, 1, 2, 3, 24, 100, 639};
    const std::uint16_t steps[] = {0, 1, 3, 7, 100};
    const std::int32_t ratios[] = {1, 2, 3, 10000, 0, -7, 2147483647};
    for (int i = 0; i < 200000; ++i) {
        DocumentState& d = document;
        // The axis settings are redrawn every 100 samples, the first time at i = 0, which gives
        // 2000 setups. The ratio goes to curve 1 because that is the index passed to both
        // functions.
        if (i % 100 == 0) {
            d.xPlusSpacing = spacings[mix(state) % 7];
            d.xMinusSpacing = spacings[mix(state) % 7];
            d.yPlusSpacing = spacings[mix(state) % 7];
            d.yMinusSpacing = spacings[mix(state) % 7];
            d.xPlusStep = steps[mix(state) % 5];
            d.xMinusStep = steps[mix(state) % 5];
            d.yPlusStep = steps[mix(state) % 5];
            d.yMinusStep = steps[mix(state) % 5];
            // The cast to a signed type comes before the subtraction; in unsigned arithmetic a
            // small draw minus 200 would wrap around. The axes land between -200 and 799.
            d.yAxisX = static_cast<std::int16_t>(mix(state) % 1000) - 200;
            d.xAxisY = static_cast<std::int16_t>(mix(state) % 1000) - 200;
            d.curves[1].scaleRatio = ratios[mix(state) % 7];
        }
        // Half-way values are where the rounding matters: x = k / 2 at scale 1 gives
        // exact halves.
        const long double x =
            (i % 3 == 0)
                ? static_cast<long double>(static_cast<int>(mix(state) % 4001) - 2000) / 2
                : roundToFloat48(static_cast<long double>(
                                     static_cast<std::int64_t>(mix(state) % 400001) - 200000) /
                                 7);
        // Half of the samples are quarters from -2.5 to 2.5, which are exact in binary and can
        // produce ties; the others are thousandths from -5 to 5, rounded to Float48.
        const long double y =
            (i % 2 == 0)
                ? static_cast<long double>(static_cast<int>(mix(state) % 21) - 10) / 4
                : roundToFloat48(
                      static_cast<long double>(static_cast<int>(mix(state) % 10001) - 5000) / 1000);
        ASSERT_EQ(sweepPixel(1, x, y), mapToScreen(1, x, y))
            << static_cast<double>(x) << ", " << static_cast<double>(y);
    }
    // Ties of both signs next to odd and even numbers, a tie just below 2^40, which is beyond 32
    // bits, magnitudes beyond 64 bits, and NaN. The equality check needs a result that equals
    // itself even for NaN.
    const long double positions[] = {0.5L,  1.5L,   2.5L, -0.5L, -1.5L, -2.5L, 1099511627775.5L,
                                     1e30L, -1e30L, NAN};
    for (long double position : positions) {
        EXPECT_EQ(sweepRoundPixel(position), roundPixel(position)) << static_cast<double>(position);
    }
}

}  // namespace
