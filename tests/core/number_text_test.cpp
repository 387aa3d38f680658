/*
 * Checks the conversion of 32-bit integers to short texts: three fixed digits, removal of leading
 * zeros, and signed decimal. Two tests run a table of values and print the failing one; the others
 * compare single calls, including the first two conversions chained.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The text is the value modulo 1000, padded to three digits: 1024 leaves 24 and gives "024".
TEST(NumberText, ThreeDigitsKeepTheLastThreeWithLeadingZeros) {
    // clang-format off
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "000"}, {5, "005"}, {42, "042"}, {240, "240"}, {999, "999"},
        {1000, "000"}, {1024, "024"}, {55000, "000"}, {100001, "001"},
        {std::numeric_limits<std::int32_t>::max(), "647"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(formatThreeDigits(c.value), c.text) << c.value;
}

TEST(NumberText, StripRemovesEveryLeadingZeroOnly) {
    EXPECT_EQ(stripLeadingZeros("005"), "5");
    EXPECT_EQ(stripLeadingZeros("050"), "50");
    EXPECT_EQ(stripLeadingZeros("100"), "100");
    EXPECT_EQ(stripLeadingZeros("000"), "");
    EXPECT_EQ(stripLeadingZeros(""), "");
    EXPECT_EQ(stripLeadingZeros("0x0"), "x0");
}

// No digit is kept back for zero: 1000 becomes "000" and then an empty text, while 2024 becomes
// "024" and then "24".
TEST(NumberText, StrippedThreeDigitsOfRoundThousandsShowNothing) {
    EXPECT_EQ(stripLeadingZeros(formatThreeDigits(1000)), "");
    EXPECT_EQ(stripLeadingZeros(formatThreeDigits(0)), "");
    EXPECT_EQ(stripLeadingZeros(formatThreeDigits(2024)), "24");
}

// The minus sign counts towards the nine characters, so -2147483648 keeps only eight digits.
TEST(NumberText, FormatNumberIsTheShortestSignedDecimal) {
    // clang-format off
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},          {7, "7"},           {-10, "-10"},        {55000, "55000"},
        {-100000, "-100000"}, {100000, "100000"}, {123456789, "123456789"},
        {-12345678, "-12345678"},
        // Beyond nine characters only the first nine are kept.
        {1234567890, "123456789"}, {std::numeric_limits<std::int32_t>::min(), "-21474836"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

}  // namespace
