#pragma once
// The 6-byte real of the curve sweep. Byte 0 is the exponent biased by 129 (0 means the
// value 0); bytes 1 to 5 hold a 39-bit fraction, least significant byte first, with the
// sign in the top bit of byte 5. The value is (1 + fraction / 2^39) * 2^(exponent - 129):
// 40 significant bits, about 2.9e-39 to 1.7e38.
//
// Arithmetic is done in 80-bit extended precision and stored to Float48 by rounding to
// 40 significant bits, an exact half away from zero. A result too small for the format
// becomes 0. A result too large for it (an infinity included) saturates to the largest
// value of its sign, so a hostile document value stays an ordinary, finite number; a NaN
// becomes 0.

#include <array>
#include <cstdint>
#include <limits>

// The desktop's long double is the x87's 80-bit extended real. The browser build's
// (WebAssembly) is IEEE quad: wider, so an intermediate result is rounded more finely and
// may, rarely, differ from the desktop's in its last place.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "the sweep needs at least 80-bit extended precision");

struct Float48 {
    std::array<std::uint8_t, 6> bytes{};

    static Float48 fromLongDouble(long double value);
    // Exact: every Float48 is a long double.
    long double toLongDouble() const;
    bool operator==(const Float48&) const = default;
};

// The long double that storing value to Float48 gives; the sweep keeps its numbers as
// long doubles already rounded this way.
long double roundToFloat48(long double value);

// The largest Float48, (2 - 2^-39) * 2^126.
long double maxFloat48();
// The smallest positive Float48, 2^-128.
long double minFloat48();
