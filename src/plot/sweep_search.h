#pragma once
// Searches over sample indices for the fast curve sweep. Each one asks a predicate that
// is monotone over the range (false up to some index, true from there on) and returns
// the first index where it holds, starting from a guess so that a good guess costs two
// or three questions and a bad one still only a logarithmic number.

#include <cstdint>

using SampleIndex = std::int64_t;

// The first i in [lo, hi] with pred(i), or hi + 1 when there is none. guess may be any
// index; it is clamped to the range.
template <typename Pred>
SampleIndex firstTrue(SampleIndex lo, SampleIndex hi, SampleIndex guess, Pred pred) {
    if (lo > hi) return hi + 1;
    if (guess < lo) guess = lo;
    if (guess > hi) guess = hi;
    // Bracket the answer in (below, above]: pred(below) is false, pred(above) is true,
    // with lo - 1 and hi + 1 standing for the ends.
    SampleIndex below = lo - 1;
    SampleIndex above = hi + 1;
    SampleIndex reach = 1;
    if (pred(guess)) {
        above = guess;
        for (;;) {
            const SampleIndex probe = above - reach;
            if (probe <= below) break;
            if (!pred(probe)) {
                below = probe;
                break;
            }
            above = probe;
            reach *= 2;
        }
    } else {
        below = guess;
        for (;;) {
            const SampleIndex probe = below + reach;
            if (probe >= above) break;
            if (pred(probe)) {
                above = probe;
                break;
            }
            below = probe;
            reach *= 2;
        }
    }
    // Bisected here rather than through firstTrueBisect: with the call the widest sweep
    // took about 60% longer.
    while (above - below > 1) {
        const SampleIndex mid = below + (above - below) / 2;
        if (pred(mid)) {
            above = mid;
        } else {
            below = mid;
        }
    }
    return above;
}

// The first i in [lo, hi] with pred(i), or hi + 1, by plain bisection: for when no
// guess is at hand.
template <typename Pred>
SampleIndex firstTrueBisect(SampleIndex lo, SampleIndex hi, Pred pred) {
    SampleIndex below = lo - 1;
    SampleIndex above = hi + 1;
    while (above - below > 1) {
        const SampleIndex mid = below + (above - below) / 2;
        if (pred(mid)) {
            above = mid;
        } else {
            below = mid;
        }
    }
    return above;
}
