/*
 * Checks two in-place adjusters, one for 16-bit unsigned and one for 32-bit signed values, that
 * turn a key code into a step and hold the result to a lower and an upper bound. Two tables of
 * cases each feed a parameterized test that copies the start value, makes one call and compares
 * the result. A last test sends real function-key codes through both adjusters in sequence, so
 * there the value carries over from call to call. The tables also pin down what happens when the
 * start lies outside the bounds or the bounds are crossed.
 */
#include "entry/number_adjusters.h"

#include <gtest/gtest.h>

#include "platform/backends/script/script_backend.h"
#include "support/case_name.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct WordCase {
    const char* name;
    // Unsigned, so a step below 0 or above 65535 would wrap unless the adjuster guards against it;
    // several rows start right at those edges.
    std::uint16_t start, lower, upper;
    // A single code with no mark of its origin: 13 is Enter, and a scan code such as 'M' looks the
    // same as the letter.
    unsigned char key;
    std::uint16_t expected;
};

class AdjustWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(AdjustWordTest, StepsAndBounds) {
    const WordCase& c = GetParam();
    // The adjuster changes its argument in place and the parameter is const, so it works on a
    // copy.
    std::uint16_t value = c.start;
    adjustWord(value, c.lower, c.upper, c.key);
    EXPECT_EQ(value, c.expected) << c.name;
}

// The steps are 1 for plus and minus, 30 for star and slash. A step is checked only against the
// bound it moves towards: with upper 319, minus takes 500 to 499, while plus gives 319. Near the
// top, 65520 + 30 is 65550, which would wrap to 14 in 16 bits, so 65535 is expected. When lower
// exceeds upper the result is upper + 1 whatever the key or start: bounds 60000 and 300 give 301,
// even for 'x'.
INSTANTIATE_TEST_SUITE_P(
    Keys, AdjustWordTest,
    testing::Values(WordCase{"plus", 10, 1, 100, '+', 11}, WordCase{"minus", 10, 1, 100, '-', 9},
                    WordCase{"star", 10, 1, 100, '*', 40}, WordCase{"slash", 40, 1, 100, '/', 10},
                    WordCase{"minus at 0 with lower 0 stays", 0, 0, 100, '-', 0},
                    WordCase{"slash at 0 with lower 0 stays", 0, 0, 100, '/', 0},
                    WordCase{"slash near the lower bound", 20, 1, 100, '/', 1},
                    WordCase{"star from upper - 10", 90, 1, 100, '*', 100},
                    WordCase{"plus at upper", 100, 1, 100, '+', 100},
                    WordCase{"star near 65535 does not wrap", 65520, 0, 65535, '*', 65535},
                    WordCase{"above upper, minus leaves it above", 500, 2, 319, '-', 499},
                    WordCase{"above upper, plus brings it down", 500, 2, 319, '+', 319},
                    WordCase{"above upper, star brings it down", 500, 2, 319, '*', 319},
                    WordCase{"below lower, plus leaves it below", 0, 5, 100, '+', 1},
                    WordCase{"below lower, minus brings it up", 1, 5, 100, '-', 5},
                    WordCase{"bracket ignored", 10, 1, 100, ']', 10},
                    WordCase{"open bracket ignored", 10, 1, 100, '[', 10},
                    WordCase{"comma ignored", 10, 1, 100, ',', 10},
                    WordCase{"dot ignored", 10, 1, 100, '.', 10},
                    WordCase{"less ignored (F2)", 10, 1, 100, '<', 10},
                    WordCase{"greater ignored (F4)", 10, 1, 100, '>', 10},
                    WordCase{"Enter ignored", 10, 1, 100, 13, 10},
                    WordCase{"Right scan code ignored", 10, 1, 100, 'M', 10},
                    WordCase{"letter ignored", 10, 1, 100, 'a', 10},
                    WordCase{"crossed bounds, Enter", 24, 2, 0, 13, 1},
                    WordCase{"crossed bounds, arrow", 24, 2, 0, 'K', 1},
                    WordCase{"crossed bounds, plus", 24, 2, 0, '+', 1},
                    WordCase{"crossed bounds, minus", 24, 2, 1, '-', 2},
                    WordCase{"crossed bounds far apart", 7, 60000, 300, 'x', 301}),
    CaseName());

struct LongCase {
    const char* name;
    // Signed, so unlike the word cases the bounds may lie below zero and a step may cross it.
    std::int32_t start, lower, upper;
    unsigned char key;
    std::int32_t expected;
};

class AdjustLongTest : public testing::TestWithParam<LongCase> {};

TEST_P(AdjustLongTest, StepsAndBounds) {
    const LongCase& c = GetParam();
    std::int32_t value = c.start;
    adjustLong(value, c.lower, c.upper, c.key);
    EXPECT_EQ(value, c.expected) << c.name;
}

// Wide enough that even a step of 1000 from 0 meets no bound, so those rows show the bare step;
// the clamping rows start within one step of an end.
constexpr std::int32_t lo = -100000, hi = 100000;

// Adds steps of 100 for the brackets and 1000 for comma, dot, less and greater, all of which the
// word adjuster ignores. Crossed bounds again give upper + 1, so 10 and -3 yield -2; since upper
// is then below lower, that sum always fits.
INSTANTIATE_TEST_SUITE_P(
    Keys, AdjustLongTest,
    testing::Values(
        LongCase{"plus", 0, lo, hi, '+', 1}, LongCase{"minus", 0, lo, hi, '-', -1},
        LongCase{"star", 0, lo, hi, '*', 30}, LongCase{"slash", 0, lo, hi, '/', -30},
        LongCase{"close bracket", 0, lo, hi, ']', 100},
        LongCase{"open bracket", 0, lo, hi, '[', -100}, LongCase{"dot", 0, lo, hi, '.', 1000},
        LongCase{"greater", 0, lo, hi, '>', 1000}, LongCase{"comma", 0, lo, hi, ',', -1000},
        LongCase{"less", 0, lo, hi, '<', -1000},
        LongCase{"dot 500 below upper", hi - 500, lo, hi, '.', hi},
        LongCase{"greater 500 below upper", hi - 500, lo, hi, '>', hi},
        LongCase{"comma 500 above lower", lo + 500, lo, hi, ',', lo},
        LongCase{"less 500 above lower", lo + 500, lo, hi, '<', lo},
        LongCase{"close bracket 50 below upper", hi - 50, lo, hi, ']', hi},
        LongCase{"minus at lower 1 stays", 1, 1, 55000, '-', 1},
        LongCase{"slash at lower 1 stays", 1, 1, 55000, '/', 1},
        LongCase{"star 20 below 55000", 54980, 1, 55000, '*', 55000},
        LongCase{"above upper, minus leaves it above", 200000, lo, hi, '-', 199999},
        LongCase{"above upper, plus brings it down", 200000, lo, hi, '+', hi},
        LongCase{"below lower, plus leaves it below", -200000, lo, hi, '+', -199999},
        LongCase{"below lower, comma brings it up", -200000, lo, hi, ',', lo},
        LongCase{"Enter ignored", 5, lo, hi, 13, 5},
        LongCase{"Up scan code ignored", 5, lo, hi, 'H', 5},
        LongCase{"letter ignored", 5, lo, hi, 'z', 5},
        LongCase{"crossed bounds, Enter", 5, 10, -3, 13, -2},
        LongCase{"crossed bounds, dot", 5, 10, -3, '.', -2},
        // The full 32-bit range must not overflow on the way.
        LongCase{"plus at INT32_MAX", INT32_MAX, INT32_MIN, INT32_MAX, '+', INT32_MAX},
        LongCase{"dot near INT32_MAX", INT32_MAX - 5, INT32_MIN, INT32_MAX, '.', INT32_MAX},
        LongCase{"comma near INT32_MIN", INT32_MIN + 5, INT32_MIN, INT32_MAX, ',', INT32_MIN},
        LongCase{"crossed with upper near the top", 0, INT32_MAX, INT32_MAX - 1, 13, INT32_MAX}),
    CaseName());

// F2 and F4 reach the adjusters as their scan codes, which are "<" and ">"; the keypad's
// "+ - * /" give the main keyboard's codes.
TEST(AdjustLongKeysTest, FunctionKeysStepByThousand) {
    // Index 1 skips the 0 that precedes a scan code in the key string, leaving the code itself.
    const auto f2 = static_cast<unsigned char>(scriptKey::f2[1]);
    const auto f4 = static_cast<unsigned char>(scriptKey::f4[1]);
    std::int32_t value = 0;
    adjustLong(value, lo, hi, f2);
    EXPECT_EQ(value, -1000);
    // Two presses from -1000 pass through 0 to 1000, so both directions are checked from a nonzero
    // start.
    adjustLong(value, lo, hi, f4);
    adjustLong(value, lo, hi, f4);
    EXPECT_EQ(value, 1000);
    std::uint16_t word = 50;
    // The pair cannot cancel out unnoticed: were these keys steps of 1000 here, 50 would clamp to
    // 1 and then to 100, not return to 50.
    adjustWord(word, 1, 100, f2);
    adjustWord(word, 1, 100, f4);
    EXPECT_EQ(word, 50);
}

}  // namespace
