#pragma once
// What a formula does over a range of positions beyond the bounds of its values: bounds
// of its first three derivatives, and of how far evaluateFormula's result can lie
// from the exact value. The fast sweep proves with them that the rows of a stretch of
// samples move one way, and encloses values that plain ranges overestimate.

#include "plot/formula_eval.h"
#include "plot/formula_parse.h"

// Over every x in [from, to] (from <= to): the exact function the formula's operations
// describe, with the program's numbers as they are held, has its first derivative in
// [slopeLo, slopeHi], its second in [curveLo, curveHi] and its third in [thirdLo,
// thirdHi], and evaluateFormula's
// extended result, before its rounding to Float48, lies within `error` of it and within
// [lo, hi]. known is FALSE when some sample may have no value, or the formula has an
// operation without a derivative there (A across 0, a power of two varying operands).
struct FormulaSlope {
    bool known = false;
    long double lo = 0;
    long double hi = 0;
    long double slopeLo = 0;
    long double slopeHi = 0;
    long double curveLo = 0;
    long double curveHi = 0;
    long double thirdLo = 0;  // the third derivative
    long double thirdHi = 0;
    long double error = 0;
};
FormulaSlope formulaSlope(const FormulaProgram& program, long double from, long double to);

// An enclosure of evaluateFormula's values over [from, to] from the value and the first
// two derivatives at mid (from <= mid <= to) and block, formulaSlope over [from, to]: far tighter
// than formulaRange where the operations cancel ("C(x)^2+S(x)^2"). mayFail when not known.
FormulaRange centredRange(const FormulaProgram& program, const FormulaSlope& block,
                          long double from, long double mid, long double to);
