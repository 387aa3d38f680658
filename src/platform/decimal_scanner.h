#pragma once
// Reads one decimal number character by character, as the text files read numbers:
// an optional sign, digits, an optional "." with digits, an optional exponent ("E" or
// "e", an optional sign, digits). It keeps a bounded number of digits however long the
// text is, so that a huge token costs no memory.

#include <string>

class DecimalScanner {
  public:
    // Takes the next character of the token.
    void feed(char c);
    // Whether every character fed so far fits the number form (an empty token, a lone
    // sign and a lone "." count as a well-formed 0).
    bool wellFormed() const;
    // The value; 0 when not well formed. Beyond the range of long double it is
    // plus or minus infinity, below it 0 or a subnormal, never undefined.
    long double value() const;

  private:
    enum class Stage { Sign, Integer, Fraction, ExponentSign, ExponentDigits, Bad };
    Stage stage_ = Stage::Sign;
    bool negative_ = false;
    bool mantissaDigitSeen_ = false;
    bool exponentDigitSeen_ = false;
    bool exponentNegative_ = false;
    bool droppedNonZero_ = false;
    std::string digits_;        // significant digits, leading zeros left out
    long long pointShift_ = 0;  // the decimal exponent that the kept digits stand for
    long long exponent_ = 0;    // the written exponent, saturated
};
