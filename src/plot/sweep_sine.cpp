#include "plot/sweep_sine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "plot/float48.h"
#include "plot/formula_value.h"

long double sweepSine(long double x) {
    const double value = 5.0 * std::sin(static_cast<double>(x));  // x has 40 bits: exact
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t significand =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // The top 40 of the 53 bits are the 40-bit grid; the 13 below say where between two
    // of its points the value lies, 0x1000 being the midpoint. The double sine and the
    // product by 5 are each within about one unit of the last place, so 4 units around
    // the midpoint, and the ends of the binade where the grid changes, are left to the
    // extended sine. So are values too small for the quick scaling below.
    const std::uint64_t whole = significand >> 13;
    const auto rest = static_cast<int>(significand & 0x1FFF);
    if (rest >= 0x1000 - 4 && rest <= 0x1000 + 4) return roundToFloat48(5.0L * std::sin(x));
    if (whole < (std::uint64_t{1} << 39) + 2 || whole > (std::uint64_t{1} << 40) - 3 ||
        biased < 64) {
        return roundToFloat48(5.0L * std::sin(x));
    }
    const std::uint64_t rounded = whole + (rest > 0x1000 ? 1 : 0);
    // value = significand * 2^(biased - 1075), so the rounded grid point counts units of
    // 2^(biased - 1062).
    const auto unit = std::bit_cast<double>(static_cast<std::uint64_t>(biased - 1062 + 1023) << 52);
    const long double magnitude =
        static_cast<long double>(rounded) * static_cast<long double>(unit);
    return value < 0 ? -magnitude : magnitude;
}

long double fastFormulaValue(long double& x) {
    // The positions that round to 0, ties to even, without the library's rounding.
    if (std::fabs(x) <= 0.5L) x = 1.0L;
    return sweepSine(x);
}

long double sineExtremum(std::int64_t m) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    return pi / 2 + static_cast<long double>(m) * pi;
}

std::int64_t extremumAtOrBelow(long double x) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    auto m = static_cast<std::int64_t>(std::floor((x - pi / 2) / pi));
    // The quotient may miss by one where x is within rounding of an extremum.
    while (sineExtremum(m) > x) --m;
    while (sineExtremum(m + 1) <= x) ++m;
    return m;
}

long double levelPosition(long double level, bool rising, std::int64_t extremum) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    // The stretch is centred on (m + 1) pi, where the sine passes 0.
    const long double centre = static_cast<long double>(extremum + 1) * pi;
    // A guess needs no more than the double arc sine, much quicker than the extended one.
    const long double offset = std::asin(static_cast<double>(std::clamp(level / 5, -1.0L, 1.0L)));
    return rising ? centre + offset : centre - offset;
}
