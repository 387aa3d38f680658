/*
 * Runs a parsed formula as a postfix program on a fixed stack, once with numbers and once with
 * spans. A node without operands pushes a value; an operation replaces its operands with its
 * result, and a well-formed program leaves exactly one entry. The single-value path gives up at
 * the first operation without a result, while the span path carries on and gathers what may or
 * must fail. Both end at the same Float48 limit and rounding, so that the enclosure matches the
 * sample values.
 */
#include "plot/formula_eval.h"

#include <array>
#include <cmath>

#include "plot/float48.h"
#include "plot/formula_range_ops.h"

using namespace formula_ranges;

namespace {

// A value rounds to a finite Float48 when it lies below (2 - 2^-39) * 2^126 plus half its
// last place, which rounds away from zero.
long double float48Limit() { return std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86); }

}  // namespace

// On FALSE r may already hold a non-finite result, so callers must not use it.
bool formulaOperation(FormulaOp op, long double a, long double b, long double& r) {
    switch (op) {
        case FormulaOp::Negate: r = -a; break;
        case FormulaOp::Add: r = a + b; break;
        case FormulaOp::Subtract: r = a - b; break;
        case FormulaOp::Multiply: r = a * b; break;
        case FormulaOp::Divide:
            if (b == 0) return false;
            r = a / b;
            break;
        case FormulaOp::Power: r = std::pow(a, b); break;
        case FormulaOp::Sine: r = std::sin(a); break;
        case FormulaOp::Cosine: r = std::cos(a); break;
        case FormulaOp::Tangent: r = std::tan(a); break;
        case FormulaOp::Absolute: r = std::fabs(a); break;
        case FormulaOp::Logarithm:
            // Written as a negated comparison so that a NaN is refused as well.
            if (!(a > 0)) return false;
            r = std::log(a);
            break;
        case FormulaOp::Exponential: r = std::exp(a); break;
        case FormulaOp::SquareRoot:
            if (a < 0) return false;
            r = std::sqrt(a);
            break;
        case FormulaOp::Number:
        case FormulaOp::X: return false;
    }
    // Catches what the cases let through, such as a negative base with a fractional exponent or an
    // exponential that overflows.
    return std::isfinite(r);
}

bool evaluateFormula(const FormulaProgram& program, long double x, long double& y) {
    // Each node adds at most one entry, so maxFormulaNodes places are enough for a program of that
    // many nodes.
    std::array<long double, maxFormulaNodes> stack;
    int top = 0;
    for (int i = 0; i < program.count; ++i) {
        const FormulaNode& node = program.nodes[static_cast<std::size_t>(i)];
        long double r = 0;
        switch (operandsOf(node.op)) {
            case 0:
                r = node.op == FormulaOp::X ? x : node.value;
                if (!std::isfinite(r)) return false;
                break;
            case 1:
                if (top < 1 ||
                    !formulaOperation(node.op, stack[static_cast<std::size_t>(top - 1)], 0, r))
                    return false;
                --top;
                break;
            default:
                // The left operand lies deeper: for X, 2, Subtract at x = 5 the stack holds 5 and
                // 2, and the result is 5 - 2 = 3.
                if (top < 2 || !formulaOperation(node.op, stack[static_cast<std::size_t>(top - 2)],
                                                 stack[static_cast<std::size_t>(top - 1)], r))
                    return false;
                top -= 2;
                break;
        }
        stack[static_cast<std::size_t>(top++)] = r;
    }
    if (top != 1) return false;
    const long double value = stack[0];
    // The limit itself is excluded, because it would round up to 2^127, past the largest Float48.
    // Without this test roundToFloat48 would saturate and pass off an overflow as a value.
    if (!(std::fabs(value) < float48Limit())) return false;
    y = roundToFloat48(value);
    return true;
}

FormulaRange formulaRange(const FormulaProgram& program, long double from, long double to) {
    std::array<Span, maxFormulaNodes> stack;
    int top = 0;
    RangeEvaluation range;
    for (int i = 0; i < program.count; ++i) {
        const FormulaNode& node = program.nodes[static_cast<std::size_t>(i)];
        Span r{0, 0};
        const int operands = operandsOf(node.op);
        if (top < operands) return {-infinity, infinity, true, false};
        if (operands == 0) {
            // A constant is a span of zero width; X covers the whole stretch of samples.
            r = node.op == FormulaOp::X ? Span{from, to} : Span{node.value, node.value};
            if (!std::isfinite(node.value)) range.mustFail = true;
            if (!std::isfinite(r.lo)) r = range.unknown();
        } else {
            const Span a = stack[static_cast<std::size_t>(top - operands)];
            const Span b = operands == 2 ? stack[static_cast<std::size_t>(top - 1)] : Span{0, 0};
            r = range.apply(node.op, a, b);
            top -= operands;
        }
        stack[static_cast<std::size_t>(top++)] = r;
    }
    if (top != 1) return {-infinity, infinity, true, true};
    Span s = stack[0];
    const long double limit = float48Limit();
    // Beyond Float48's range at both ends, no sample has a value.
    if (s.lo >= limit || s.hi <= -limit) range.mustFail = true;
    // A span that reaches the limit at either end, or has a NaN end, cannot promise that each
    // sample has a value.
    if (!(s.lo > -limit && s.hi < limit)) s = range.unknown();
    FormulaRange result{s.lo, s.hi, range.mayFail, range.mustFail};
    if (!range.mayFail) {
        // Samples are rounded to Float48 too. Rounding keeps order, so the rounded ends still
        // enclose the rounded values, where unrounded ends could miss one by a fraction of its
        // last place.
        result.lo = roundToFloat48(s.lo);
        result.hi = roundToFloat48(s.hi);
    }
    return result;
}
