// The formula language of --formulas: values at chosen x worked out by hand, samples
// without a value, and the faults of formulas that do not parse or break a rule.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot/formula_check.h"
#include "plot/formula_eval.h"
#include "plot/formula_parse.h"

namespace {

struct ValueCase {
    const char* formula;
    long double x;
    long double expected;
};

// Expected values from the usual rules of arithmetic, the decimals of the library-free
// constants worked out by hand (sin 2 = 0.9092974268..., e = 2.7182818284...).
constexpr ValueCase valueCases[] = {
    {"x^2/10", 3, 0.9L},
    {"S(x)*x/2", 2, 0.90929742682568169539L},
    {"1/x", 4, 0.25L},
    {"E(x/3)", 3, 2.71828182845904523536L},
    {"L(A(x))", -8, 2.07944154167983592825L},
    {"O(A(x))*2", -9, 6},
    {"T(x)", 1, 1.55740772465490223051L},
    {"S(1/x)", 0.5L, 0.90929742682568169539L},
    {"x^3-3x", 2, 2},
    {"C(x)^2+S(x)^2", 5, 1},
    {"2^x", -1, 0.5L},
    {"5S(x)", 1, 4.20735492403948253326L},
    // Precedence and association.
    {"-x^2", 3, -9},
    {"2^-1", 0, 0.5L},
    {"2^3^2", 0, 512},
    {"-2^2", 0, -4},
    {"(-2)^2", 0, 4},
    {"2*-3", 0, -6},
    {"10-2-3", 0, 5},
    {"8/2/2", 0, 2},
    {"8:4", 0, 2},
    {"2+3*4", 0, 14},
    {"x+-2", 5, 3},
    // Implicit products, at the level of "*", left to right.
    {"1/2x", 3, 1.5L},
    {"2x", 3, 6},
    {"x2", 3, 6},
    {"3Pi", 0, 9.42477796076937971539L},
    {"2S(x)", 2, 1.81859485365136339079L},
    {"xC(x)", 2, -0.83229367309428477536L},
    {"(x+1)(x-1)", 3, 8},
    {"x^2x", 2, 8},
    {"S(Pi/2)", 0, 1},
    // Numbers: both decimal marks, a mark first, an exponent with and without a sign,
    // and an "E" after a number that is the function.
    {"1,5+.5", 0, 2},
    {"5.", 0, 5},
    {"1E3", 0, 1000},
    {"2,5E-3*1000", 0, 2.5L},
    {"1E+2", 0, 100},
    {"2E(x)", 0, 2},
    {"X+x", 2, 4},
};

TEST(FormulaLanguage, ValuesAtChosenPoints) {
    for (const ValueCase& c : valueCases) {
        FormulaProgram program;
        FormulaFault fault;
        ASSERT_TRUE(parseFormula(c.formula, program, fault)) << c.formula << ": " << fault.what;
        long double y = 0;
        ASSERT_TRUE(evaluateFormula(program, c.x, y)) << c.formula;
        // The value is stored to 40 significant bits.
        const long double tolerance = 1e-11L * std::max(1.0L, std::fabs(c.expected));
        EXPECT_NEAR(static_cast<double>(y), static_cast<double>(c.expected),
                    static_cast<double>(tolerance))
            << c.formula << " at " << static_cast<double>(c.x);
    }
}

TEST(FormulaLanguage, ValuesAreStoredToFloat48) {
    FormulaProgram program;
    FormulaFault fault;
    ASSERT_TRUE(parseFormula("1/3", program, fault));
    long double y = 0;
    ASSERT_TRUE(evaluateFormula(program, 0, y));
    // 1/3 to 40 bits: 0.0101...01 with the 41st bit 0, so it rounds down.
    const long double expected = std::ldexp(std::nearbyint(std::ldexp(1.0L / 3, 41)), -41);
    EXPECT_EQ(y, expected);
}

struct NoValueCase {
    const char* formula;
    long double x;
};

constexpr NoValueCase noValueCases[] = {
    {"1/x", 0},          // division by zero
    {"1/(1/(x-x))", 1},  // a division by zero is no value even when its 1/inf is 0
    {"L(x)", 0},         // L of 0
    {"L(x)", -1},        // and of a negative value
    {"O(x)", -1},        // O of a negative value
    {"(-8)^(1/3)", 0},   // a power without a real value
    {"0^-1", 0},         // an infinite power
    {"E(x)", 100000},    // beyond the extended range
    {"x^9", 100000},     // finite, but beyond Float48's 1.7e38
    {"1E5000", 0},       // a number beyond the extended range
    {"1E5000*0", 0},
};

TEST(FormulaLanguage, SamplesWithoutAValue) {
    for (const NoValueCase& c : noValueCases) {
        FormulaProgram program;
        FormulaFault fault;
        ASSERT_TRUE(parseFormula(c.formula, program, fault)) << c.formula << ": " << fault.what;
        long double y = 7;
        EXPECT_FALSE(evaluateFormula(program, c.x, y)) << c.formula;
        EXPECT_EQ(y, 7) << c.formula;
    }
    // At the edge of Float48's range: 1.7e38 has a value, 1.8e38 has none.
    FormulaProgram program;
    FormulaFault fault;
    ASSERT_TRUE(parseFormula("x*1E34", program, fault));
    long double y = 0;
    EXPECT_TRUE(evaluateFormula(program, 17000, y));
    EXPECT_FALSE(evaluateFormula(program, 18000, y));
}

struct FaultCase {
    const char* formula;
    const char* text;
};

constexpr FaultCase faultCases[] = {
    // Formulas the check lets through but that do not parse.
    {"", "prazdny vzorec"},
    {"(x+1", "chybi ) na 5. znaku"},
    {"S(x", "chybi ) na 4. znaku"},
    {"x;1", "neznamy znak ; na 2. znaku"},
    {"P", "P bez i na 1. znaku"},
    {"2P", "P bez i na 2. znaku"},
    {"x+", "chybi operand na 3. znaku"},
    {"x)", "prebyva ) na 2. znaku"},
    {"()", "chybi operand na 2. znaku"},
    {"2*^3", "chybi operand na 3. znaku"},
    {"Sx", "chybi ( na 2. znaku"},
    {"2E", "chybi ( na 3. znaku"},
    {"1E+", "chybi cislo na 4. znaku"},
    {"x*,", "chybi cislo na 3. znaku"},
    {"Pi*i", "neznamy znak i na 4. znaku"},
    {"x^", "chybi operand na 3. znaku"},
    // The check's own rejections.
    {"x i", "neznamy znak (kod 32) na 2. znaku"},
    {"sin(x)", "neznamy znak s na 1. znaku"},
    {"x/0.5", "zakazane /0 na 2. znaku"},
    {"+x", "vzorec nesmi zacinat znakem +"},
    {"x..2**3", "zdvojene .. na 2. znaku"},
    {"xi", "i bez P na 2. znaku"},
};

TEST(FormulaLanguage, FaultsSayWhatAndWhere) {
    for (const FaultCase& c : faultCases) {
        EXPECT_EQ(formulaFaultText(c.formula), c.text) << c.formula;
    }
    for (const ValueCase& c : valueCases) EXPECT_EQ(formulaFaultText(c.formula), "") << c.formula;
}

}  // namespace
