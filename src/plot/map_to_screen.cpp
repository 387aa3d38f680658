#include "plot/map_to_screen.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/document_state.h"
#include "plot/sweep_pixel.h"

namespace {

// A position beyond +-farCoordinate, or a NaN, held before any conversion.
bool heldFar(long double position, Coord& held) {
    const long double limit = static_cast<long double>(farCoordinate);
    if (std::isnan(position)) {
        held = farCoordinate;
    } else if (position > limit) {
        held = farCoordinate;
    } else if (position < -limit) {
        held = -farCoordinate;
    } else {
        return false;
    }
    return true;
}

Coord roundByLibrary(long double position) {
    Coord held;
    if (heldFar(position, held)) return held;
    return static_cast<Coord>(std::nearbyint(position));
}

// 1.5 * 2^(p - 1) for a significand of p bits.
constexpr long double roundingShift() {
    long double shift = 1.5L;
    for (int i = 1; i < std::numeric_limits<long double>::digits; ++i) shift *= 2;
    return shift;
}

// |position| <= 2^40: the sum lies in [2^(p-1), 2^p), where a p-bit significand holds
// only whole numbers, so the addition rounds to one, ties to even, and the significand
// is that number. Reading it saves nearbyint's save and restore of the floating-point
// environment and the conversion's switches of the control word, most of the cost of
// a pixel. A wider long double than the x87's (the browser build's IEEE quad) has its
// significand elsewhere in its bytes; there the sum is taken back by a subtraction.
Coord roundBySignificand(long double position) {
    Coord held;
    if (heldFar(position, held)) return held;
    constexpr long double shift = roundingShift();
    const long double sum = position + shift;
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        std::uint64_t significand;
        std::memcpy(&significand, &sum, sizeof significand);  // x87 extended: low 8 bytes
        return static_cast<Coord>(significand - 0xC000000000000000ull);
    } else {
        return static_cast<Coord>(sum - shift);
    }
}

// (|v| * spacing) / step, formed as the product first and the quotient last.
long double scaled(long double magnitude, unsigned spacing, unsigned step) {
    return magnitude * static_cast<long double>(spacing) /
           static_cast<long double>(step == 0 ? 1 : step);
}

template <Coord (*round)(long double)>
ScreenPoint mapWith(int curve, long double x, long double y) {
    const long double r = document.curves[static_cast<std::size_t>(curve)].scaleRatio;
    const long double originX = document.yAxisX;
    const long double originY = document.xAxisY;
    ScreenPoint p;
    if (x > 0) {
        p.x = round(originX + scaled(x * r, document.xPlusSpacing, document.xPlusStep));
    } else if (x < 0) {
        p.x =
            round(originX - scaled(std::fabs(x * r), document.xMinusSpacing, document.xMinusStep));
    } else {
        p.x = round(originX);
    }
    if (y > 0) {
        p.y = round(originY - scaled(std::fabs(y * r), document.yPlusSpacing, document.yPlusStep));
    } else if (y < 0) {
        p.y =
            round(originY + scaled(std::fabs(y * r), document.yMinusSpacing, document.yMinusStep));
    } else {
        p.y = round(originY);
    }
    return p;
}

}  // namespace

Coord roundPixel(long double position) { return roundByLibrary(position); }

// Rounded from the significand, which gives what nearbyint gives in a fraction of its
// time: the reference sweep and the formula sweep take a pixel for every sample.
ScreenPoint mapToScreen(int curve, long double x, long double y) {
    return mapWith<roundBySignificand>(curve, x, y);
}

Coord sweepRoundPixel(long double position) { return roundBySignificand(position); }

ScreenPoint sweepPixel(int curve, long double x, long double y) {
    return mapWith<roundBySignificand>(curve, x, y);
}
