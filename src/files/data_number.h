#pragma once
// The 23-character scientific form of a single-precision value, used in document files
// and in the scratch file: sign or blank, digit, ".", 14 digits, "E", exponent sign and
// 4 exponent digits, from the exact decimal value rounded half up to 15 digits.

#include <string>

std::string formatDataNumber(float value);
