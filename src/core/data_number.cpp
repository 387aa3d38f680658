#include "core/data_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/text/decimal_scanner.h"

namespace {

constexpr int significantDigits = 15;

// A non-negative integer as decimal digits, most significant first, big enough for the
// exact expansion of any float32 (at most a few hundred digits).
using Digits = std::vector<std::uint8_t>;

Digits digitsOf(std::uint32_t value) {
    Digits digits;
    do {
        digits.insert(digits.begin(), static_cast<std::uint8_t>(value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

void multiplyBy(Digits& digits, unsigned factor) {
    unsigned carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const unsigned product = *it * factor + carry;
        *it = static_cast<std::uint8_t>(product % 10);
        carry = product / 10;
    }
    while (carry != 0) {
        digits.insert(digits.begin(), static_cast<std::uint8_t>(carry % 10));
        carry /= 10;
    }
}

std::string zeroForm() { return " 0.00000000000000E+0000"; }

}  // namespace

std::string formatDataNumber(float value) {
    if (value != value) return zeroForm();
    if (value == std::numeric_limits<float>::infinity()) value = std::numeric_limits<float>::max();
    if (value == -std::numeric_limits<float>::infinity())
        value = std::numeric_limits<float>::lowest();
    if (value == 0.0f) return zeroForm();  // negative zero too: it is not below zero

    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const auto biasedExponent = static_cast<int>((bits >> 23) & 0xFFu);
    std::uint32_t mantissa = bits & 0x7FFFFFu;
    int binaryExponent = -149;  // subnormal: mantissa * 2^-149
    if (biasedExponent != 0) {
        mantissa |= 0x800000u;
        binaryExponent = biasedExponent - 150;
    }

    // The exact value is digits * 10^decimalShift.
    Digits digits = digitsOf(mantissa);
    int decimalShift = 0;
    if (binaryExponent >= 0) {
        for (int k = 0; k < binaryExponent; ++k) multiplyBy(digits, 2);
    } else {
        // m * 2^-k = m * 5^k / 10^k
        for (int k = 0; k < -binaryExponent; ++k) multiplyBy(digits, 5);
        decimalShift = binaryExponent;
    }
    int exponent = static_cast<int>(digits.size()) - 1 + decimalShift;

    // Round half up at the 15th significant digit: the 16th digit alone decides, since
    // 5 followed by anything (zeros included) is at least half.
    Digits kept(digits.begin(),
                digits.begin() + std::min<std::ptrdiff_t>(significantDigits, std::ssize(digits)));
    kept.resize(significantDigits, 0);
    if (digits.size() > significantDigits && digits[significantDigits] >= 5) {
        int i = significantDigits - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == 9)
            kept[static_cast<std::size_t>(i--)] = 0;
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept[0] = 1;  // 9.99...9 became 10.00...0
            ++exponent;
        }
    }

    std::string text;
    text += negative ? '-' : ' ';
    text += static_cast<char>('0' + kept[0]);
    text += '.';
    for (int i = 1; i < significantDigits; ++i)
        text += static_cast<char>('0' + kept[static_cast<std::size_t>(i)]);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += static_cast<char>('0' + magnitude / 1000 % 10);
    text += static_cast<char>('0' + magnitude / 100 % 10);
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

namespace {

bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

float parseDataNumber(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isSeparator(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && !isSeparator(line[end])) ++end;
    const std::string_view token = line.substr(start, end - start);

    DecimalScanner shape;
    shape.feed(token);
    if (!shape.wellFormed() || !shape.hasDigit() || shape.zero()) return 0.0f;

    // from_chars takes no "+" before the number.
    const std::string_view digitsPart =
        token.front() == '+' || token.front() == '-' ? token.substr(1) : token;
    float value = 0.0f;
    const auto result =
        std::from_chars(digitsPart.data(), digitsPart.data() + digitsPart.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Only values far above 1 (beyond 3.4E+38) or far below it (under 1E-45) get here.
        value = shape.leadingPower() > 0 ? std::numeric_limits<float>::max() : 0.0f;
    } else if (result.ec != std::errc{} || result.ptr != digitsPart.data() + digitsPart.size() ||
               !(value - value == 0.0f)) {
        return 0.0f;
    }
    return shape.negative() ? -value : value;
}
