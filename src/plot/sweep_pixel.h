#pragma once
// mapToScreen for the fast sweep: the same extended-precision sums in the same order,
// rounded to the nearest integer (ties to even) from the significand instead of
// through nearbyint and a conversion, which is most of the cost of a pixel.

#include "plot/map_to_screen.h"

// Exactly what mapToScreen(curve, x, y) returns.
ScreenPoint sweepPixel(int curve, long double x, long double y);
// Exactly what roundPixel(position) returns.
Coord sweepRoundPixel(long double position);
