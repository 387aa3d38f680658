#include "plot/sweep_sine.h"

#include <cmath>
#include <numbers>

#include "plot/float48.h"
#include "plot/formula_value.h"

namespace {

// The double sine and the product by 5 are each within about one unit of the last
// place; four units of the double grid (2^-11 of the 40-bit grid) keep every value whose
// rounding they could change.
constexpr double guard = 1.0 / 2048.0;

}  // namespace

long double sweepSine(long double x) {
    const double value = 5.0 * std::sin(static_cast<double>(x));  // x has 40 bits: exact
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
    const double scaled = std::ldexp(fraction, 40);  // the 40-bit grid spaced 1 apart
    const double whole = std::floor(scaled);
    const double rest = scaled - whole;
    // Near a midpoint, or at the ends of the binade where the grid changes, the extended
    // sine decides.
    if (std::fabs(rest - 0.5) <= guard || scaled < 0x1p39 + 2 || scaled > 0x1p40 - 2 ||
        value == 0) {
        return roundToFloat48(5.0L * std::sin(x));
    }
    const long double magnitude =
        std::ldexp(static_cast<long double>(whole + (rest > 0.5 ? 1 : 0)), exponent - 40);
    return value < 0 ? -magnitude : magnitude;
}

long double fastFormulaValue(long double& x) {
    if (std::nearbyint(x) == 0.0L) x = 1.0L;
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
