/*
 * Turns a curve's coordinates into a screen pixel: each is multiplied by the curve's ratio, scaled
 * by the spacing and step of its side of the axis, added to or taken from the axis position, and
 * rounded by sweepRoundPixel.
 */
#include "plot/sweep_pixel.h"

#include <cmath>

#include "core/document_state.h"

Coord sweepRoundPixel(long double position) {
    const long double limit = static_cast<long double>(farCoordinate);
    // NaN fails both comparisons below, so it has to leave here before it can reach the cast.
    if (std::isnan(position)) return farCoordinate;
    if (position > limit) return farCoordinate;
    if (position < -limit) return -farCoordinate;
    // |position| <= 2^40: the sum lies in [2^63, 2^64), where the 64-bit significand
    // holds only whole numbers, so the addition rounds to one, ties to even.
    constexpr long double shift = 0x1.8p63L;
    // 2.5 gives 2 and 3.5 gives 4. Reassociating the sum would cancel the shift and leave the
    // fraction for the cast to cut off.
    const long double whole = (position + shift) - shift;
    return static_cast<Coord>(whole);
}

namespace {

long double scaled(long double magnitude, unsigned spacing, unsigned step) {
    return magnitude * static_cast<long double>(spacing) /
           static_cast<long double>(step == 0 ? 1 : step);
}

}  // namespace

ScreenPoint sweepPixel(int curve, long double x, long double y) {
    const long double r = document.curves[static_cast<std::size_t>(curve)].scaleRatio;
    const long double originX = document.yAxisX;
    const long double originY = document.xAxisY;
    ScreenPoint p;
    if (x > 0) {
        p.x = sweepRoundPixel(originX + scaled(x * r, document.xPlusSpacing, document.xPlusStep));
    } else if (x < 0) {
        p.x = sweepRoundPixel(
            originX - scaled(std::fabs(x * r), document.xMinusSpacing, document.xMinusStep));
    } else {
        p.x = sweepRoundPixel(originX);
    }
    // Screen y grows downward, so positive values are subtracted.
    if (y > 0) {
        p.y = sweepRoundPixel(originY -
                              scaled(std::fabs(y * r), document.yPlusSpacing, document.yPlusStep));
    } else if (y < 0) {
        p.y = sweepRoundPixel(
            originY + scaled(std::fabs(y * r), document.yMinusSpacing, document.yMinusStep));
    } else {
        p.y = sweepRoundPixel(originY);
    }
    return p;
}
