#pragma once
// From a curve's values to screen pixels, on the four half-axis scales of the document.

#include "platform/graphics/graphics.h"

struct ScreenPoint {
    Coord x = 0;
    Coord y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Pixels are kept within +-farCoordinate: far enough off the screen that nothing clipped
// to it can reach the screen, small enough that every later sum stays exact and safe.
inline constexpr Coord farCoordinate = Coord{1} << 40;

// Whether a curve's point at p is drawn: columns 1..638 and rows 1..478, the outermost
// rows and columns of the screen counting as outside.
inline bool insideScreen(ScreenPoint p) {
    return p.x > 0 && p.x < screenWidth - 1 && p.y > 0 && p.y < screenHeight - 1;
}

// Rounds (ties to even) a pixel position computed in extended precision to a whole
// coordinate, clamped to +-farCoordinate; a NaN gives farCoordinate, off the screen.
Coord roundPixel(long double position);

// The pixel of the point (x, y) of curve c (1 to 10), with its scaleRatio, the origin
// pixel (yAxisX, xAxisY) and the spacing/step scale of the half-axis the point is on,
// computed in extended precision and rounded once per coordinate. A step of 0, which
// only a file can bring, is taken as 1.
ScreenPoint mapToScreen(int curve, long double x, long double y);
