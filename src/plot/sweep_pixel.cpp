#include "plot/sweep_pixel.h"

#include <cmath>
#include <limits>

#include "core/document_state.h"

namespace {

// 1.5 * 2^(p - 1) for a significand of p bits: 1.5 * 2^63 for the x87's 80-bit real,
// 1.5 * 2^112 for the IEEE quad of the browser build.
constexpr long double roundingShift() {
    long double shift = 1.5L;
    for (int i = 1; i < std::numeric_limits<long double>::digits; ++i) shift *= 2;
    return shift;
}

}  // namespace

Coord sweepRoundPixel(long double position) {
    const long double limit = static_cast<long double>(farCoordinate);
    if (std::isnan(position)) return farCoordinate;
    if (position > limit) return farCoordinate;
    if (position < -limit) return -farCoordinate;
    // |position| <= 2^40: the sum lies in [2^(p-1), 2^p), where a p-bit significand
    // holds only whole numbers, so the addition rounds to one, ties to even.
    constexpr long double shift = roundingShift();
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
