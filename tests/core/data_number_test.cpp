#include "core/data_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

struct FormatCase {
    float value;
    const char* text;
};

TEST(FormatDataNumber, WorkedExamples) {
    const float minSubnormal = std::numeric_limits<float>::denorm_min();
    // clang-format off
    const FormatCase cases[] = {
        {0.0f, " 0.00000000000000E+0000"},
        {-0.0f, " 0.00000000000000E+0000"},  // -0 is not below zero
        {1.0f, " 1.00000000000000E+0000"},
        {-2.5f, "-2.50000000000000E+0000"},
        {1000.0f, " 1.00000000000000E+0003"},
        {0.1f, " 1.00000001490116E-0001"},
        {-10.0f, "-1.00000000000000E+0001"},
        // 2^128 - 2^104 = 340282346638528859811704183484516925440: 16th digit 8.
        {std::numeric_limits<float>::max(), " 3.40282346638529E+0038"},
        {std::numeric_limits<float>::lowest(), "-3.40282346638529E+0038"},
        // 2^-149 = 1.40129846432481707...E-45: 16th digit 7.
        {minSubnormal, " 1.40129846432482E-0045"},
        {-minSubnormal, "-1.40129846432482E-0045"},
        // 2^-126 = 1.17549435082228750796...E-38: 16th digit 7.
        {std::numeric_limits<float>::min(), " 1.17549435082229E-0038"},
        // 16777215 has only 8 digits: padded with zeros.
        {16777215.0f, " 1.67772150000000E+0007"},
    };
    // clang-format on
    for (const FormatCase& c : cases) EXPECT_EQ(formatDataNumber(c.value), c.text) << c.value;
}

// 2^-22 = 5^22 / 10^22 and 5^22 = 2384185791015625 has exactly 16 digits, ending in 5:
// an exact tie at the 16th digit. Half up gives ...563, ties-to-even would give ...562.
TEST(FormatDataNumber, TieInSixteenthDigitRoundsUp) {
    std::uint64_t fivePower = 1;
    for (int k = 0; k < 22; ++k) fivePower *= 5;
    const std::string exact = std::to_string(fivePower);
    ASSERT_EQ(exact, "2384185791015625");
    ASSERT_EQ(exact.size(), 16u);
    const float value = std::ldexp(1.0f, -22);
    // The first 15 digits, the last one raised because the dropped digit is a 5.
    std::string mantissa = exact.substr(0, 15);
    mantissa.back() = static_cast<char>(mantissa.back() + 1);
    const std::string expected = " " + mantissa.substr(0, 1) + "." + mantissa.substr(1) + "E-0007";
    EXPECT_EQ(formatDataNumber(value), expected);
    EXPECT_EQ(formatDataNumber(value), " 2.38418579101563E-0007");
    EXPECT_EQ(formatDataNumber(-value), "-2.38418579101563E-0007");
}

// Expansions worked out by hand from the binary values.
TEST(FormatDataNumber, HandWorkedExpansions) {
    // 1 - 2^-24 = 0.999999940395355|224609375: dropped digit 2, kept as it is.
    EXPECT_EQ(formatDataNumber(1.0f - std::ldexp(1.0f, -24)), " 9.99999940395355E-0001");
    // 3 * 2^-24 = 1.78813934326171|875E-7: dropped digit 8 raises the last one.
    EXPECT_EQ(formatDataNumber(3.0f * std::ldexp(1.0f, -24)), " 1.78813934326172E-0007");
    // The float nearest 1E-8 is 9.99999993922529|029077850282192230224609375E-9.
    EXPECT_EQ(formatDataNumber(1e-8f), " 9.99999993922529E-0009");
    // 2^100 = 126765060022822|9401496703205376: dropped digit 9.
    EXPECT_EQ(formatDataNumber(std::ldexp(1.0f, 100)), " 1.26765060022823E+0030");
}

// An independent reference: the exact expansion comes from printf with enough digits to
// be exact (every float32 has at most 112 significant digits), rounding half up on the
// text afterwards.
std::string referenceForm(float value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.120e", static_cast<double>(value));
    std::string text = buffer;
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const auto ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    int exponent = std::stoi(text.substr(ePos + 1));
    std::string kept = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept = "1" + kept.substr(0, 14);
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    char expText[16];
    std::snprintf(expText, sizeof expText, "%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return std::string(negative ? "-" : " ") + kept[0] + "." + kept.substr(1) + "E" + expText;
}

TEST(FormatDataNumber, MatchesExactExpansionAndReadsBackForSampledFloats) {
    std::mt19937 random(12345);
    for (int k = 0; k < 20000; ++k) {
        const auto bits = static_cast<std::uint32_t>(random());
        const float value = std::bit_cast<float>(bits);
        if (!std::isfinite(value) || value == 0.0f) continue;
        const std::string text = formatDataNumber(value);
        ASSERT_EQ(text, referenceForm(value)) << std::hex << bits;
        ASSERT_EQ(text.size(), 23u);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(parseDataNumber(text)), bits) << text;
    }
}

TEST(FormatDataNumber, NonFiniteValuesStayReadable) {
    EXPECT_EQ(formatDataNumber(std::numeric_limits<float>::infinity()), " 3.40282346638529E+0038");
    EXPECT_EQ(formatDataNumber(-std::numeric_limits<float>::infinity()), "-3.40282346638529E+0038");
    EXPECT_EQ(formatDataNumber(std::numeric_limits<float>::quiet_NaN()), " 0.00000000000000E+0000");
}

struct ParseCase {
    const char* line;
    float value;
};

TEST(ParseDataNumber, LinesToNearestFloat) {
    const float maxFloat = std::numeric_limits<float>::max();
    // clang-format off
    const ParseCase cases[] = {
        {" 1.5E+0001", 15.0f},
        {"-3.0E-1", -0.3f},
        {" 1.00000001490116E-0001", 0.1f},
        {"  2.5E+0000 and the rest", 2.5f},
        {"\t7", 7.0f},
        {"+4.25", 4.25f},
        {"1.", 1.0f},
        {".5e1", 5.0f},
        {"", 0.0f},
        {"-", 0.0f},
        {"+-.1E+1", 0.0f},  // passes the line check, but is no number
        {"1.5E", 0.0f},
        {"1.5E+1x", 0.0f},
        {"abc", 0.0f},
        {"1E+39", maxFloat},
        {"-1E+39", -maxFloat},
        {"3.40282357E+38", maxFloat},  // would round to infinity
        {"1E+99999999999999999999", maxFloat},
        {"0.000000000000000000000000000000000000001E+99999", maxFloat},
        {"1E-50", 0.0f},
        {"-1E-99999999999999999999", 0.0f},
        {"1000000000000000000000000000000000000000000000000000000000000E-110", 0.0f},
        {"1.40129846432482E-0045", std::numeric_limits<float>::denorm_min()},
        {"1E-0040", 1e-40f},
        {"0.0E+0000", 0.0f},
        {"000000000000000000000000000000000000000000000000000000000000000E+999999", 0.0f},
    };
    // clang-format on
    for (const ParseCase& c : cases) {
        const float value = parseDataNumber(c.line);
        EXPECT_EQ(value, c.value) << '"' << c.line << '"';
        EXPECT_TRUE(std::isfinite(value)) << c.line;
    }
}

}  // namespace
