#include "platform/decimal_scanner.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Far more than a 64-bit significand needs to round right; the dropped rest is
// remembered as one sticky digit.
constexpr std::size_t keptDigits = 800;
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
            [[fallthrough]];
        case Stage::Integer:
        case Stage::Fraction:
            if (isDigit(c)) {
                mantissaDigitSeen_ = true;
                const bool leadingZero = digits_.empty() && c == '0';
                if (stage_ == Stage::Integer) {
                    // Every integer digit after the leading zeros moves the point right.
                    if (!leadingZero && pointShift_ < exponentLimit) ++pointShift_;
                } else if (leadingZero) {
                    // Zeros right after the point move it left; later digits only add precision.
                    if (pointShift_ > -exponentLimit) --pointShift_;
                }
                if (leadingZero) return;
                if (digits_.size() < keptDigits)
                    digits_.push_back(c);
                else if (c != '0')
                    droppedNonZero_ = true;
                return;
            }
            if (c == '.' && stage_ == Stage::Integer) {
                stage_ = Stage::Fraction;
                return;
            }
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
    if (stage_ == Stage::ExponentSign || stage_ == Stage::ExponentDigits) return exponentDigitSeen_;
    return true;
}

long double DecimalScanner::value() const {
    if (!wellFormed() || digits_.empty()) return 0.0L;
    // The number is 0.<digits> x 10^(pointShift + exponent); both terms are bounded,
    // so the sum cannot overflow.
    const long long scale = pointShift_ + (exponentNegative_ ? -exponent_ : exponent_);
    std::string text = negative_ ? "-0." : "0.";
    text += digits_;
    if (droppedNonZero_) text.push_back('1');
    text += 'e';
    text += std::to_string(scale);
    return std::strtold(text.c_str(), nullptr);
}
