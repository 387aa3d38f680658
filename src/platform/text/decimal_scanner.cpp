/*
 * Reads a decimal number one character at a time through a small state machine, keeping only
 * significant digits and a decimal exponent. The feed calls gather this state; the const methods
 * then rebuild a short text from it and leave the rounding to strtold or strtof. "0.0025e3" is
 * kept as digits 25, point shift -2 and exponent 3, which gives "0.25e1", that is 2.5.
 */
#include "platform/text/decimal_scanner.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Any exponent beyond this is out of range whatever the mantissa; saturating keeps the
// arithmetic exact.
constexpr long long exponentLimit = 100000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void DecimalScanner::feed(char c) {
    switch (stage_) {
        case Stage::Sign:
            stage_ = Stage::Integer;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                return;
            }
            // Without a sign the first character already belongs to the number, so it is handled
            // as an integer digit or point; a second sign ends up in Bad.
            [[fallthrough]];
        case Stage::Integer:
        case Stage::Fraction:
            if (isDigit(c)) {
                mantissaDigitSeen_ = true;
                const bool leadingZero = digitCount_ == 0 && c == '0';
                if (stage_ == Stage::Integer) {
                    // Every integer digit after the leading zeros moves the point right.
                    if (!leadingZero && pointShift_ < exponentLimit) ++pointShift_;
                } else if (leadingZero) {
                    // Zeros right after the point move it left; later digits only add precision.
                    if (pointShift_ > -exponentLimit) --pointShift_;
                }
                // Leading zeros are never stored, so digitCount_ stays 0 for a zero of any length,
                // and zero() relies on that.
                if (leadingZero) return;
                // A digit past the limit has already moved the point above, so the magnitude stays
                // right; only its being non-zero is remembered.
                if (digitCount_ < keptDigits)
                    digits_[digitCount_++] = c;
                else if (c != '0')
                    droppedNonZero_ = true;
                return;
            }
            if (c == '.' && stage_ == Stage::Integer) {
                stage_ = Stage::Fraction;
                return;
            }
            // An exponent needs a mantissa digit before it: "e5" and ".e5" turn Bad here.
            if ((c == 'E' || c == 'e') && mantissaDigitSeen_) {
                stage_ = Stage::ExponentSign;
                return;
            }
            stage_ = Stage::Bad;
            return;
        case Stage::ExponentSign:
            stage_ = Stage::ExponentDigits;
            if (c == '+' || c == '-') {
                exponentNegative_ = c == '-';
                return;
            }
            [[fallthrough]];
        case Stage::ExponentDigits:
            if (isDigit(c)) {
                exponentDigitSeen_ = true;
                // Clamping at every step keeps the product small enough for long long however many
                // digits follow.
                exponent_ = std::min(exponentLimit, exponent_ * 10 + (c - '0'));
                return;
            }
            stage_ = Stage::Bad;
            return;
        case Stage::Bad: return;
    }
}

bool DecimalScanner::wellFormed() const {
    if (stage_ == Stage::Bad) return false;
    // "1e" and "1e+" fail here, as no exponent digit has come.
    if (stage_ == Stage::ExponentSign || stage_ == Stage::ExponentDigits) return exponentDigitSeen_;
    return true;
}

std::string DecimalScanner::scientific(bool exponentCounts) const {
    // The number is 0.<digits> x 10^(pointShift + exponent); both terms are bounded,
    // so the sum cannot overflow.
    const long long written = exponentCounts ? (exponentNegative_ ? -exponent_ : exponent_) : 0;
    std::string text = negative_ ? "-0." : "0.";
    text.append(digits_.data(), digitCount_);
    // The extra 1 stands for the dropped tail: a number just above the midpoint of two
    // floating-point values must not look like an exact tie and round down.
    if (droppedNonZero_) text.push_back('1');
    text += 'e';
    text += std::to_string(pointShift_ + written);
    return text;
}

long double DecimalScanner::value() const {
    if (!wellFormed() || digitCount_ == 0) return 0.0L;
    return std::strtold(scientific(true).c_str(), nullptr);
}

float DecimalScanner::prefixFloat() const {
    if (!mantissaDigitSeen_) return 0.0f;
    if (digitCount_ == 0) return negative_ ? -0.0f : 0.0f;
    return std::strtof(scientific(exponentDigitSeen_).c_str(), nullptr);
}

long long DecimalScanner::leadingPower() const {
    if (digitCount_ == 0) return 0;
    const long long written = exponentDigitSeen_ ? (exponentNegative_ ? -exponent_ : exponent_) : 0;
    // The digits start right after the point, hence the 1 less: "250" has point shift 3 and gives
    // 2.
    return pointShift_ - 1 + written;
}

bool holdsSignedExponent(std::string_view text) {
    // Only the exponent letters are looked at closely: a long text has few of them.
    for (const char letter : {'E', 'e'}) {
        // The search starts at 1 because the character before the letter is read, and stops while
        // two more remain after it.
        for (std::size_t at = text.find(letter, 1);
             at != std::string_view::npos && at + 2 < text.size(); at = text.find(letter, at + 1)) {
            if (isDigit(text[at - 1]) && (text[at + 1] == '+' || text[at + 1] == '-') &&
                isDigit(text[at + 2]))
                return true;
        }
    }
    return false;
}
