/*
 * Checks a typed number in two stages and converts it. The key test sees only the text so far, so
 * it must let unfinished forms such as "-" through; numberTextAccepted refuses those on Enter and
 * leaves the range check to numberTextValue.
 */
#include "entry/number_entry_rules.h"

#include "platform/text/decimal_scanner.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e'; }

bool holdsExponentLetter(std::string_view text) {
    return text.find_first_of("Ee") != std::string_view::npos;
}

bool endsWithExponentLetter(std::string_view text) {
    return !text.empty() && isExponentLetter(text.back());
}

constexpr int exponentLimit = 4999;

}  // namespace

bool numberCharacterAllowed(std::string_view text, unsigned char code) {
    const char c = static_cast<char>(code);
    if (isDigit(c)) return true;
    if (c == '-') return text.empty() || endsWithExponentLetter(text);
    if (c == '+') return endsWithExponentLetter(text);
    if (c == '.') return text.find('.') == std::string_view::npos && !holdsExponentLetter(text);
    if (isExponentLetter(c)) return !holdsExponentLetter(text);
    return false;
}

bool numberTextAccepted(std::string_view text) {
    static constexpr std::array<std::string_view, 7> refused = {"e",  "E",  "-", "E+",
                                                                "e+", "E-", "e-"};
    for (std::string_view r : refused)
        if (text == r) return false;
    // An exponent needs its sign here: "1E5" is refused, "1E+5" goes on to the range check.
    if (holdsExponentLetter(text) && !holdsSignedExponent(text)) return false;
    return numberTextValue(text).has_value();
}

std::optional<float> numberTextValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    // The number is the longest start of the rest that has the number form.
    DecimalScanner number;
    number.feed(text.substr(i));
    // An empty text counts as 0, so Enter on an empty field is accepted and gives 0.
    if (!number.hasDigit()) return 0.0f;
    // The limit applies to the magnitude, so "1E-4999" has no value, while "1E-50" passes and
    // becomes 0.
    if (number.exponentMagnitude() >= exponentLimit) return std::nullopt;
    const float value = number.prefixFloat();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}
