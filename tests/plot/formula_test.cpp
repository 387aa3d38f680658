/*
 * Tables of inputs and expected results pin down three functions: brokenFormulaRule gives the
 * number of the rule a text breaks, firstFaultyFormulaCurve looks for such a text among the curves
 * of the global document, and formulaValue computes a height from x. The first and last are tested
 * through their arguments alone. The middle one reads shared state, so its tests use a fixture
 * that resets the document before each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/document_state.h"
#include "plot/float48.h"
#include "plot/formula_check.h"
#include "plot/formula_value.h"

namespace {

struct RuleCase {
    const char* formula;
    int rule;  // 0 passes
};

// Where a text breaks two rules, the table fixes which one is reported: "Pix i" holds "ix", which
// alone gives 5, but the space makes it 1. Rule 2 goes by the characters "/0", so "x/0.5" fails
// although its divisor is not zero.
TEST(FormulaCheck, Rules) {
    // clang-format off
    const RuleCase cases[] = {
        {"x", 0},       {"-x", 0},      {"2*Pi", 0},    {"Pi*x+Pi", 0}, {"S(x)^2", 0},
        {"x;1", 0},     {"", 0},        {"P", 0},       {"(x-1)/2", 0}, {"COTALE,x", 0},
        {"+x", 3},      {":x", 3},      {"/x", 3},      {"*x", 3},      {"x/0", 2},
        {"x/0.5", 2},   {"x--1", 4},    {"x**2", 4},    {"x..2", 4},    {"x++1", 4},
        {"x//2", 4},    {"x::2", 4},    {"x,,2", 4},    {"ix", 5},      {"xi", 5},
        {"PPi", 5},     {"x i", 1},     {"sin(x)", 1},  {"x\t", 1},     {"x=1", 1},
        {"x<", 1},      {"Pix i", 1},   {"x+Pxi", 5},   {"iP", 5},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(brokenFormulaRule(c.formula), c.rule) << c.formula;
}

TEST(FormulaCheck, AlphabetIsExactlyTheListedCharacters) {
    const std::string allowed = "()*+,-./0123456789:;^XxSCTALPEOi";
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        // "x" followed by the character keeps every rule but the first out of play
        // (apart from "/" and "0" pairs, which "x" does not form).
        const std::string formula = std::string("x") + c;
        // Code 0 is a real character of this two-character string, so the check has to refuse it
        // and not take it for the end of the text.
        const bool inAlphabet = allowed.find(c) != std::string::npos;
        const int rule = brokenFormulaRule(formula);
        if (inAlphabet) {
            // Another rule may still be broken: "xi" gives 5, so only 1 is ruled out.
            EXPECT_NE(rule, 1) << code;
        } else {
            EXPECT_EQ(rule, 1) << code;
        }
    }
}

class FaultyCurves : public ::testing::Test {
  protected:
    void SetUp() override {
        document = {};
        resetDocument();
    }
};

// Curves are numbered from 1, which leaves 0 free to mean that none is faulty.
TEST_F(FaultyCurves, FirstFaultyFormulaCurveInOrder) {
    document.curveCount = 3;
    document.curves[1].formula.assign("x**2");
    document.curves[3].formula.assign("+x");
    EXPECT_EQ(firstFaultyFormulaCurve(), 1);
    document.curves[1].formula.assign("x*2");
    EXPECT_EQ(firstFaultyFormulaCurve(), 3);
}

TEST_F(FaultyCurves, TableCurvesAndCurvesAboveCountAreNotChecked) {
    document.curveCount = 2;
    document.curves[1].formula.assign("sin(x)");
    document.curves[1].tableInput = 1;
    document.curves[3].formula.assign("sin(x)");
    EXPECT_EQ(firstFaultyFormulaCurve(), 0);
    document.curveCount = 3;
    EXPECT_EQ(firstFaultyFormulaCurve(), 3);
}

TEST_F(FaultyCurves, CurveCountFromAFileIsHeldToTen) {
    document.curveCount = 255;
    EXPECT_EQ(firstFaultyFormulaCurve(), 0);
    document.curves[10].formula.assign("ix");
    EXPECT_EQ(firstFaultyFormulaCurve(), 10);
    // Curve 10 is still faulty, but a count of 0 leaves no curve to check.
    document.curveCount = 0;
    EXPECT_EQ(firstFaultyFormulaCurve(), 0);
}

TEST(FormulaValue, ReplacesXThatRoundsToZero) {
    struct Case {
        long double x;
        long double after;
    };
    // -0.5 rounds to 0 and is replaced by 1; 2^-32 further out, x rounds to -1 and has to come
    // back unchanged.
    const long double justBelow = -0.5L - std::ldexp(1.0L, -32);
    // clang-format off
    const Case cases[] = {
        {-0.5L, 1.0L}, {0.5L, 1.0L}, {0.0L, 1.0L}, {-0.48L, 1.0L}, {0.25L, 1.0L},
        {justBelow, justBelow}, {0.75L, 0.75L}, {1.5L, 1.5L}, {-2.5L, -2.5L}, {-10.0L, -10.0L},
    };
    // clang-format on
    for (const auto& c : cases) {
        long double x = c.x;
        const long double y = formulaValue(x);
        EXPECT_EQ(x, c.after) << static_cast<double>(c.x);
        // 5 sin x of the (replaced) position, stored to Float48: within half a unit of
        // its 40th bit, and exactly representable.
        const long double exact = 5.0L * std::sin(c.after);
        EXPECT_LE(std::fabs(y - exact), std::fabs(exact) * std::ldexp(1.0L, -40))
            << static_cast<double>(c.x);
        EXPECT_EQ(roundToFloat48(y), y);
    }
}

TEST(FormulaValue, KnownValues) {
    long double x = -4.0L;
    EXPECT_NEAR(static_cast<double>(formulaValue(x)), 3.784012, 1e-6);
    x = -3.0L;
    EXPECT_NEAR(static_cast<double>(formulaValue(x)), -0.705600, 1e-6);
    // This x is replaced by 1, so the height is 5 sin 1, not 5 sin(-0.5).
    x = -0.5L;
    EXPECT_NEAR(static_cast<double>(formulaValue(x)), 4.207355, 1e-6);
}

}  // namespace
