#pragma once
// The 23-character scientific form of a single-precision value, used in document files
// and in the scratch file: sign or blank, digit, ".", 14 digits, "E", exponent sign and
// 4 exponent digits, from the exact decimal value rounded half up to 15 digits.

#include <string>
#include <string_view>

// Zero (either sign) is " 0.00000000000000E+0000"; a negative value starts with "-",
// anything else with a blank. Infinities give the form of the largest finite value of
// their sign and NaN that of zero, so the text is always a readable number.
std::string formatDataNumber(float value);

// The number on a line as the nearest float32: blanks and control characters before it
// are skipped and it ends at the next one. Its form is an optional sign, digits, an
// optional "." with digits (at least one digit in all) and an optional exponent ("E" or
// "e", optional sign, digits). A line without such a number gives 0. Beyond the float32
// range the value becomes the largest finite float of its sign, below the smallest
// subnormal it becomes 0: the result is never infinite or NaN.
float parseDataNumber(std::string_view line);
