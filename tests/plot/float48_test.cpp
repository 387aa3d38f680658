#include "plot/float48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Bytes = std::array<std::uint8_t, 6>;

long double pow2(int e) { return std::ldexp(1.0L, e); }

TEST(Float48, IsSixBytes) { static_assert(sizeof(Float48) == 6); }

struct LayoutCase {
    long double value;
    Bytes bytes;
};

TEST(Float48, StoredLayout) {
    // Exponent biased by 129 in byte 0, fraction least significant byte first, sign on top.
    // clang-format off
    const LayoutCase cases[] = {
        {0.0L, {0, 0, 0, 0, 0, 0}},
        {1.0L, {129, 0, 0, 0, 0, 0}},
        {-1.0L, {129, 0, 0, 0, 0, 0x80}},
        {0.5L, {128, 0, 0, 0, 0, 0}},
        {3.0L, {130, 0, 0, 0, 0, 0x40}},          // 1.5 * 2^1: fraction 2^38
        {-3.0L, {130, 0, 0, 0, 0, 0xC0}},
        {1.0L + pow2(-39), {129, 1, 0, 0, 0, 0}},  // lowest fraction bit
        {10.0L, {132, 0, 0, 0, 0, 0x20}},          // 1.25 * 2^3
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Float48::fromLongDouble(c.value).bytes, c.bytes) << static_cast<double>(c.value);
        Float48 f;
        f.bytes = c.bytes;
        EXPECT_EQ(f.toLongDouble(), c.value);
    }
}

struct RoundCase {
    long double in;
    long double out;
};

TEST(Float48, RoundsToFortyBitsWithHalfAwayFromZero) {
    // clang-format off
    const RoundCase cases[] = {
        {1.0L + pow2(-40), 1.0L + pow2(-39)},          // exact half: away, not to even
        {-(1.0L + pow2(-40)), -(1.0L + pow2(-39))},
        {1.0L + pow2(-41), 1.0L},                      // below half
        {1.0L + 3 * pow2(-41), 1.0L + pow2(-39)},      // above half
        {1.0L + pow2(-39) + pow2(-40), 1.0L + pow2(-38)},
        {2.0L - pow2(-41), 2.0L},                      // carry into the exponent
        {-(2.0L - pow2(-41)), -2.0L},
        {1.0L + pow2(-39) + pow2(-41), 1.0L + pow2(-39)},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(roundToFloat48(c.in), c.out) << static_cast<double>(c.in);
}

TEST(Float48, RangeEnds) {
    EXPECT_EQ(minFloat48(), pow2(-128));
    EXPECT_EQ(maxFloat48(), (2.0L - pow2(-39)) * pow2(126));
    EXPECT_EQ(roundToFloat48(pow2(-128)), pow2(-128));
    EXPECT_EQ(Float48::fromLongDouble(pow2(-128)).bytes[0], 1);
    // Just below the smallest value but rounding up to it.
    EXPECT_EQ(roundToFloat48(pow2(-128) * (1.0L - pow2(-45))), pow2(-128));
    // Too small: 0, of either sign.
    EXPECT_EQ(roundToFloat48(pow2(-129)), 0.0L);
    EXPECT_EQ(roundToFloat48(-1.5L * pow2(-129)), 0.0L);
    EXPECT_EQ(roundToFloat48(std::numeric_limits<float>::denorm_min()), 0.0L);
    // Too large: saturated to the largest value of that sign.
    EXPECT_EQ(roundToFloat48(1e39L), maxFloat48());
    EXPECT_EQ(roundToFloat48(-1e39L), -maxFloat48());
    EXPECT_EQ(roundToFloat48(std::numeric_limits<float>::max()), maxFloat48());
    EXPECT_EQ(roundToFloat48(std::numeric_limits<long double>::infinity()), maxFloat48());
    EXPECT_EQ(roundToFloat48(-std::numeric_limits<long double>::infinity()), -maxFloat48());
    EXPECT_EQ(roundToFloat48(std::numeric_limits<long double>::quiet_NaN()), 0.0L);
    // The largest value itself, and one that rounds up to it, stay.
    EXPECT_EQ(roundToFloat48(maxFloat48()), maxFloat48());
    EXPECT_EQ(roundToFloat48(maxFloat48() + pow2(126 - 41)), maxFloat48());
    EXPECT_NEAR(static_cast<double>(maxFloat48()), 1.7014118e38, 1e31);
}

TEST(Float48, ConversionKeepsFortySignificantBits) {
    const long double r = roundToFloat48(0.1L);
    // 0.1 = 1.6 * 2^-4, so its Float48 is a whole multiple of 2^-43 within half of it.
    EXPECT_EQ(std::fmod(r * pow2(43), 1.0L), 0.0L);
    EXPECT_LE(std::fabs(r - 0.1L), pow2(-44));
    EXPECT_NE(r, 0.1L);
    EXPECT_EQ(Float48::fromLongDouble(r).toLongDouble(), r);
}

TEST(Float48, SweepFromMinusTenInFiftiethsPassesJustBelowMinusHalf) {
    // Adding 1/50 (in extended precision) 475 times from -10, each sum stored to Float48,
    // lands slightly below -0.5; the next sum is about -0.48.
    long double x = -10.0L;
    const long double step = 1.0L / 50.0L;
    for (int i = 0; i < 475; ++i) x = roundToFloat48(x + step);
    EXPECT_LT(x, -0.5L);
    EXPECT_NEAR(static_cast<double>(x), -0.500000000164, 1e-11);
    EXPECT_EQ(std::nearbyint(x), -1.0L);
    x = roundToFloat48(x + step);
    EXPECT_NEAR(static_cast<double>(x), -0.48, 1e-9);
    EXPECT_EQ(std::nearbyint(x), 0.0L);
}

}  // namespace
