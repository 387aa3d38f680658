#pragma once
// The formula value of the sweep, 5 sin x rounded to Float48, computed fast, and the
// positions of the sine's extrema, which cut the sweep into stretches where the value
// only rises or only falls.

#include <cstdint>

// Exactly roundToFloat48(5.0L * std::sin(x)) for every Float48 x of the sweep. The sine
// is taken in double precision, which is within two units of its last place of the
// extended one; only a value that lands that close to a rounding midpoint of the 40-bit
// grid needs the extended sine to decide, and gets it.
long double sweepSine(long double x);

// formulaValue with the fast sine: the jump of x to 1.0, then sweepSine(x).
long double fastFormulaValue(long double& x);

// The m-th extremum of the sine, pi/2 + m * pi: a maximum for even m. Between extremum
// m and m + 1 the sine falls when m is even and rises when m is odd.
long double sineExtremum(std::int64_t m);
// The number m of the last extremum at or below x (|x| well below 2^60).
std::int64_t extremumAtOrBelow(long double x);
// Where 5 sin x meets level on the stretch after extremum m, where the value rises
// (odd m) or falls (even m): a guess for the searches, within rounding of the true x.
long double levelPosition(long double level, bool rising, std::int64_t extremum);
