// roundToFloat48 against the stored form: rounding a value and storing it to the six
// bytes and back must agree for every kind of value, near ties, carries and the ends of
// the range.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "plot/float48.h"

namespace {

TEST(Float48Rounding, AgreesWithTheStoredForm) {
    std::uint64_t state = 20261225;
    const auto next = [&] {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    // The low 24 bits of a 64-bit significand decide the rounding: random, an exact
    // half, just below and above it, and all ones, which carries into the exponent.
    const std::uint64_t lows[] = {0, 0x800000, 0x7FFFFF, 0x800001, 0xFFFFFF};
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t significand = next() | (std::uint64_t{1} << 63);
        const std::uint64_t low = i % 6 == 5 ? (significand & 0xFFFFFF) : lows[i % 6 % 5];
        significand = (significand & ~std::uint64_t{0xFFFFFF}) | low;
        if (i % 7 == 0) significand |= ~std::uint64_t{0xFFFFFF};    // 40 ones above
        const int exponent = static_cast<int>(next() % 280) - 140;  // beyond both ends
        long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
        if (i % 2 == 1) value = -value;
        ASSERT_EQ(roundToFloat48(value), Float48::fromLongDouble(value).toLongDouble())
            << static_cast<double>(value) << " exponent " << exponent;
    }
    for (long double special : {0.0L, -0.0L, HUGE_VALL, -HUGE_VALL, 1e-4000L, 1e4000L})
        EXPECT_EQ(roundToFloat48(special), Float48::fromLongDouble(special).toLongDouble());
}

}  // namespace
