#pragma once
// The value of a parsed formula at a sweep position, and an enclosure of its values over
// a range of positions.

#include "plot/formula_parse.h"

// The sample's value at x (a Float48 value): each operation in extended precision with
// the C library's long double functions, the result rounded to Float48. FALSE when the
// sample has no value: a division by zero, L of a value <= 0, O of a negative value, any
// operation (a power without a real value included) whose result is not finite, or a
// result beyond Float48's range. y is then unchanged.
// One operation of evaluateFormula (not Number or X) on its operands (b unused by one
// of one operand): FALSE when it gives no value.
bool formulaOperation(FormulaOp op, long double a, long double b, long double& r);

bool evaluateFormula(const FormulaProgram& program, long double x, long double& y);

// What every sample x in [from, to] (from <= to, the same sign) gives: unless mayFail,
// every one has a value and each value, as evaluateFormula gives it, lies in [lo, hi].
// mustFail says that none of them has a value.
struct FormulaRange {
    long double lo = 0;
    long double hi = 0;
    bool mayFail = false;
    bool mustFail = false;
};
FormulaRange formulaRange(const FormulaProgram& program, long double from, long double to);
