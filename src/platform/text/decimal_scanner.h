#pragma once
// The one decimal number form of the programs: an optional sign, digits, an optional "."
// with digits, an optional exponent ("E" or "e", an optional sign, digits). The text
// files read numbers in it, the "Data" lines and the number field take their values
// from it. The scanner takes a token character by character and keeps a bounded number
// of digits however long it is, so that a huge token costs no memory.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class DecimalScanner {
  public:
    // Takes the next character of the token. After the first character that does not
    // fit the form the rest is ignored: what was read up to it is the token's number
    // prefix.
    void feed(char c);
    void feed(std::string_view text) {
        for (const char c : text) {
            if (stage_ == Stage::Bad) return;  // the rest is ignored anyway
            feed(c);
        }
    }

    // Whether every character fed so far fits the form (an empty token, a lone sign and
    // a lone "." count as a well-formed 0).
    bool wellFormed() const;
    // Whether the number prefix holds a digit before its exponent.
    bool hasDigit() const { return mantissaDigitSeen_; }
    bool negative() const { return negative_; }
    // Whether every digit of the prefix is 0.
    bool zero() const { return digitCount_ == 0; }
    // The magnitude of the prefix's exponent, only when it was written in full (the
    // letter, an optional sign and a digit); saturated far beyond any range.
    long long exponentMagnitude() const { return exponentDigitSeen_ ? exponent_ : 0; }
    // The power of ten of the first non-zero digit, the exponent included; 0 for zero.
    long long leadingPower() const;

    // The value of a well-formed token; 0 otherwise. Beyond the range of long double it
    // is plus or minus infinity, below it 0 or a subnormal, never undefined.
    long double value() const;
    // The value of the number prefix rounded once to single precision (a complete
    // exponent counts, an incomplete one is left out); infinite beyond the range. A zero
    // keeps its sign; no digit at all gives +0.
    float prefixFloat() const;

  private:
    enum class Stage { Sign, Integer, Fraction, ExponentSign, ExponentDigits, Bad };
    // The number 0.<digits> x 10^scale in the form strtod reads; exponentCounts says
    // whether the written exponent takes part.
    std::string scientific(bool exponentCounts) const;

    Stage stage_ = Stage::Sign;
    bool negative_ = false;
    bool mantissaDigitSeen_ = false;
    bool exponentDigitSeen_ = false;
    bool exponentNegative_ = false;
    bool droppedNonZero_ = false;
    // Far more than a 64-bit significand needs to round right; the dropped rest is
    // remembered as one sticky digit.
    static constexpr std::size_t keptDigits = 800;
    // The significant digits, leading zeros left out.
    std::array<char, keptDigits> digits_;
    std::size_t digitCount_ = 0;
    long long pointShift_ = 0;  // the decimal exponent that the kept digits stand for
    long long exponent_ = 0;    // the written exponent, saturated
};

// Whether somewhere in the text a digit, the exponent letter ("E" or "e"), a sign and a
// digit stand in a row: the written form of a number's complete signed exponent.
bool holdsSignedExponent(std::string_view text);
