#pragma once
// What the number field lets a user type, when Enter takes the text, and the number a
// text stands for.

#include <optional>
#include <string_view>

// Whether the character may be appended to the text as it stands: a digit always; "-"
// only first or right after the exponent letter; "+" only right after the exponent
// letter; "." only while the text holds neither "." nor an exponent letter; "E" or "e"
// only once. Only these characters are ever appended (Backspace is the caller's).
bool numberCharacterAllowed(std::string_view text, unsigned char code);

// The Enter test: refuses "e", "E", "-", "E+", "e+", "E-", "e-", and a text with an
// exponent letter that nowhere holds a digit, the letter, a sign and a digit in a row.
// It also refuses a text whose number the program cannot hold (see numberTextValue), so
// that no value beyond the single-precision range is ever stored.
bool numberTextAccepted(std::string_view text);

// The number a text stands for: blanks first; an optional sign, digits, an optional "."
// with more digits, an optional exponent ("E" or "e", an optional sign and at least one
// digit); whatever follows is ignored. No digit before the exponent gives 0 (so do "" and
// "."). The result is the nearest single-precision value. Empty when the exponent is
// 4999 or more in magnitude or the value lies beyond the single-precision range; a value
// too small for single precision becomes 0 or the nearest tiny value.
std::optional<float> numberTextValue(std::string_view text);
