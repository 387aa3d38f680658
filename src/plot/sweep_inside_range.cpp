/*
 * Finds which samples of one rising or falling stretch of the sine lie within the Y interval,
 * settling easy cases from the two end values and searching for both edges otherwise.
 */
#include "plot/sweep_context.h"

InsideRange insideRange(const SweepContext& context, SampleIndex lo, SampleIndex hi, bool rising,
                        std::int64_t extremum) {
    const InsideRange none{lo, lo - 1};
    const long double bottom = context.curve.intervalYMinus;
    const long double top = context.curve.intervalYPlus;
    // The value never leaves -5..5.
    if (bottom <= -5 && top >= 5) return {lo, hi};
    if (bottom > top || bottom > 5 || top < -5) return none;
    const long double first = context.y(lo);
    const long double last = context.y(hi);
    if (context.inside(first) && context.inside(last)) return {lo, hi};
    // The value moves one way only, so ends on the same side mean no sample between them gets
    // inside.
    if ((first < bottom && last < bottom) || (first > top && last > top)) return none;
    const auto guess = [&](long double level) {
        return indexGuess(context.run, levelPosition(level, rising, extremum), lo, hi);
    };
    InsideRange range;
    if (rising) {
        range.first =
            firstTrue(lo, hi, guess(bottom), [&](SampleIndex j) { return context.y(j) >= bottom; });
        // If no sample passes top, the search gives hi + 1 and the range ends at hi.
        range.last =
            firstTrue(lo, hi, guess(top), [&](SampleIndex j) { return context.y(j) > top; }) - 1;
    } else {
        range.first =
            firstTrue(lo, hi, guess(top), [&](SampleIndex j) { return context.y(j) <= top; });
        range.last =
            firstTrue(lo, hi, guess(bottom), [&](SampleIndex j) { return context.y(j) < bottom; }) -
            1;
    }
    // Samples can jump the interval: values 0.5 and 1.5 at 4 and 5 with interval 1..1.1 give first
    // 5, last 4.
    return range.first <= range.last ? range : none;
}
