#pragma once
// mapToScreen for the fast sweep: the same extended-precision sums in the same order,
// rounded to the nearest integer (ties to even) by adding and taking away 1.5 * 2^63 (for
// a 64-bit significand; 1.5 * 2^112 for a 113-bit one) instead of calling nearbyint,
// which saves and restores the floating-point environment on every call and is most of
// the cost of a pixel.

#include "plot/map_to_screen.h"

// Exactly what mapToScreen(curve, x, y) returns.
ScreenPoint sweepPixel(int curve, long double x, long double y);
// Exactly what roundPixel(position) returns.
Coord sweepRoundPixel(long double position);
