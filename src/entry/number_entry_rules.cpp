#include "entry/number_entry_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e'; }
bool isSign(char c) { return c == '+' || c == '-'; }

bool holdsExponentLetter(std::string_view text) {
    return text.find_first_of("Ee") != std::string_view::npos;
}

bool endsWithExponentLetter(std::string_view text) {
    return !text.empty() && isExponentLetter(text.back());
}

// Somewhere a digit, the exponent letter, a sign and a digit stand in a row.
bool holdsWellFormedExponent(std::string_view text) {
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
        if (isDigit(text[i]) && isExponentLetter(text[i + 1]) && isSign(text[i + 2]) &&
            isDigit(text[i + 3]))
            return true;
    }
    return false;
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
    if (holdsExponentLetter(text) && !holdsWellFormedExponent(text)) return false;
    return numberTextValue(text).has_value();
}

std::optional<float> numberTextValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;

    // The number is copied into a plain form that strtof reads with the same meaning;
    // strtof then gives the nearest single-precision value.
    std::string plain;
    if (i < text.size() && isSign(text[i])) plain += text[i++];
    bool mantissaDigits = false;
    while (i < text.size() && isDigit(text[i])) {
        plain += text[i++];
        mantissaDigits = true;
    }
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            plain += text[i++];
            mantissaDigits = true;
        }
    }
    if (!mantissaDigits) return 0.0f;

    if (i < text.size() && isExponentLetter(text[i])) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && isSign(text[j])) negative = text[j++] == '-';
        if (j < text.size() && isDigit(text[j])) {
            // Leading zeros do not count; the magnitude is saturated so that no run of
            // digits can overflow.
            int magnitude = 0;
            while (j < text.size() && isDigit(text[j])) {
                magnitude = std::min(magnitude * 10 + (text[j] - '0'), exponentLimit);
                ++j;
            }
            if (magnitude >= exponentLimit) return std::nullopt;
            plain += negative ? "e-" : "e+";
            plain += std::to_string(magnitude);
        }
    }

    const float value = std::strtof(plain.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}
