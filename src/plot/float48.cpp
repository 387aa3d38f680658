#include "plot/float48.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int fractionBits = 39;
constexpr int exponentBias = 129;

// Magnitude rounded to 40 significant bits, as a whole number t with 2^39 <= t < 2^40,
// and the binary exponent e with |value| ~ t * 2^(e - 40).
struct Rounded {
    std::uint64_t mantissa;
    int exponent;
};

Rounded roundMagnitude(long double magnitude) {
    int e = 0;
    const long double m = std::frexp(magnitude, &e);             // 0.5 <= m < 1, exact
    const long double scaled = std::ldexp(m, fractionBits + 1);  // exact: 64-bit significand
    long double whole = std::floor(scaled);
    if (scaled - whole >= 0.5L) whole += 1.0L;  // an exact half goes away from zero
    auto mantissa = static_cast<std::uint64_t>(whole);
    if (mantissa == (std::uint64_t{1} << (fractionBits + 1))) {
        mantissa >>= 1;
        ++e;
    }
    return {mantissa, e};
}

}  // namespace

long double maxFloat48() {
    return std::ldexp(static_cast<long double>((std::uint64_t{1} << 40) - 1),
                      255 - exponentBias - fractionBits);
}

long double minFloat48() { return std::ldexp(1.0L, 1 - exponentBias); }

Float48 Float48::fromLongDouble(long double value) {
    Float48 result;
    if (std::isnan(value) || value == 0.0L) return result;
    const bool negative = std::signbit(value);
    std::uint64_t mantissa = (std::uint64_t{1} << 40) - 1;
    int biased = 255;
    if (!std::isinf(value)) {
        const Rounded r = roundMagnitude(std::fabs(value));
        // |value| = (t / 2^39) * 2^(e - 1), so the stored exponent is e - 1 + bias.
        biased = r.exponent - 1 + exponentBias;
        mantissa = r.mantissa;
        if (biased < 1) return result;  // too small: 0
        if (biased > 255) {
            biased = 255;
            mantissa = (std::uint64_t{1} << 40) - 1;
        }
    }
    const std::uint64_t fraction = mantissa - (std::uint64_t{1} << fractionBits);
    result.bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 0; i < 5; ++i) {
        result.bytes[static_cast<std::size_t>(1 + i)] =
            static_cast<std::uint8_t>((fraction >> (8 * i)) & 0xFF);
    }
    if (negative) result.bytes[5] = static_cast<std::uint8_t>(result.bytes[5] | 0x80);
    return result;
}

long double Float48::toLongDouble() const {
    if (bytes[0] == 0) return 0.0L;
    std::uint64_t fraction = 0;
    for (int i = 4; i >= 0; --i)
        fraction = (fraction << 8) | bytes[static_cast<std::size_t>(1 + i)];
    fraction &= (std::uint64_t{1} << fractionBits) - 1;
    const long double magnitude =
        std::ldexp(static_cast<long double>((std::uint64_t{1} << fractionBits) | fraction),
                   bytes[0] - exponentBias - fractionBits);
    return (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

long double roundToFloat48(long double value) {
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // The x87's extended real: a 64-bit significand with its leading bit, then the
        // sign and the exponent biased by 16383. Well inside Float48's range the rounding
        // to 40 bits is the significand's own, half away from zero at its bit 23; this
        // is most of the cost of a sample, which the bytes would take five times longer.
        std::uint64_t significand = 0;
        std::uint16_t signExponent = 0;
        std::memcpy(&significand, &value, sizeof significand);
        std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                    sizeof signExponent);
        int exponent = (signExponent & 0x7FFF) - 16383;
        if (exponent > -120 && exponent < 120 && (significand >> 63) != 0) {
            std::uint64_t rounded = significand + (std::uint64_t{1} << 23);
            if (rounded < significand) {
                rounded = std::uint64_t{1} << 63;
                ++exponent;
            }
            rounded &= ~((std::uint64_t{1} << 24) - 1);
            signExponent = static_cast<std::uint16_t>((signExponent & 0x8000) | (exponent + 16383));
            long double result = 0;
            std::memcpy(&result, &rounded, sizeof rounded);
            std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &signExponent,
                        sizeof signExponent);
            return result;
        }
    }
    return Float48::fromLongDouble(value).toLongDouble();
}
