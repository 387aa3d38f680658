#pragma once
// The number-to-text helpers of the icons, the chart and the grids.

#include <cstdint>
#include <string>
#include <string_view>

// Exactly three characters: the last three decimal digits of n with leading zeros.
// Callers pass only values of 0 or more.
std::string formatThreeDigits(std::int32_t n);
// Removes every leading "0": "005" gives "5", "000" gives "".
std::string stripLeadingZeros(std::string_view text);
// The shortest decimal form, "-" before negative values, cut to its first nine
// characters (only values beyond the ranges the pages keep are that long).
std::string formatNumber(std::int32_t n);
