#include "plot/formula_slope.h"

#include <array>
#include <cmath>

#include "plot/float48.h"
#include "plot/formula_range_ops.h"

using namespace formula_ranges;

namespace {

// Bounds of exact values are kept outward: each end of a result moves out by more than
// the rounding of the operation that gave it (2^-64 of it), and by the smallest
// subnormal for results that underflow.
constexpr long double unit = 0x1p-62L;
constexpr long double tiny = 0x1p-16000L;

Span outward(Span s) {
    return {s.lo - std::fabs(s.lo) * unit - tiny, s.hi + std::fabs(s.hi) * unit + tiny};
}
Span around(Span s, long double e) { return outward({s.lo - e, s.hi + e}); }
Span point(long double v) { return {v, v}; }
long double magnitude(Span s) { return std::max(std::fabs(s.lo), std::fabs(s.hi)); }
bool finite(Span s) { return std::isfinite(s.lo) && std::isfinite(s.hi); }
bool holdsZero(Span s) { return s.lo <= 0 && s.hi >= 0; }

Span plus(Span a, Span b) { return outward({a.lo + b.lo, a.hi + b.hi}); }
Span minus(Span a, Span b) { return outward({a.lo - b.hi, a.hi - b.lo}); }
Span negated(Span a) { return {-a.hi, -a.lo}; }
Span times(Span a, Span b) {
    const long double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return outward({std::min({p[0], p[1], p[2], p[3]}), std::max({p[0], p[1], p[2], p[3]})});
}
Span scaled(Span a, long double k) { return times(a, point(k)); }
Span square(Span a) {
    const long double l = a.lo * a.lo;
    const long double h = a.hi * a.hi;
    if (holdsZero(a)) return outward({0, std::max(l, h)});
    return outward({std::min(l, h), std::max(l, h)});
}
// b must not hold 0.
Span quotient(Span a, Span b) {
    const long double p[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
    return outward({std::min({p[0], p[1], p[2], p[3]}), std::max({p[0], p[1], p[2], p[3]})});
}

// x^k for every x in a, from its ends, widened by far more than powl's error:
// for a whole k any a (but for k < 0 none holding 0), otherwise a above 0.
bool powerOf(Span a, long double k, Span& r) {
    if (k == 0 || k == 1) {
        r = k == 0 ? point(1) : a;
        return true;
    }
    const bool whole = isWhole(k);
    if (!(a.lo > 0) && (!whole || (k < 0 && holdsZero(a)))) return false;
    const long double l = whole ? wholePower(a.lo, k) : std::pow(a.lo, k);
    const long double h = a.hi == a.lo ? l : whole ? wholePower(a.hi, k) : std::pow(a.hi, k);
    Span s{std::min(l, h), std::max(l, h)};
    if (holdsZero(a) && std::fmod(k, 2.0L) == 0) s.lo = 0;
    r = {s.lo - slack(s.lo, 0), s.hi + slack(s.hi, 0)};
    return finite(r);
}

// For each operation's result: the enclosure of what evaluateFormula computes (as
// formulaRange takes it), the bounds of the exact function's first three
// derivatives, and how far the computed value can lie from the exact one. An operation
// on numbers alone is a number: its computed value counts as the exact one. (No member
// initializers: the evaluation's stack of them is left uninitialized.)
struct Jet {
    Span v;
    Span d;
    Span d2;
    Span d3;
    long double e;
    bool constant;
};

// Derivatives of g(u(x)) from those of g at the values of u (g1, g2, g3) and of u.
void chain(Jet& r, const Jet& u, Span g1, Span g2, Span g3) {
    // Of x itself, most often: g's own.
    if (u.d.lo == 1 && u.d.hi == 1 && u.d2.lo == 0 && u.d2.hi == 0 && u.d3.lo == 0 &&
        u.d3.hi == 0) {
        r.d = g1;
        r.d2 = g2;
        r.d3 = g3;
        return;
    }
    const Span dd = square(u.d);
    r.d = times(g1, u.d);
    r.d2 = plus(times(g2, dd), times(g1, u.d2));
    r.d3 = plus(plus(times(g3, times(dd, u.d)), scaled(times(g2, times(u.d, u.d2)), 3)),
                times(g1, u.d3));
}

class SlopeEvaluation {
  public:
    RangeEvaluation range;  // the enclosures of computed values
    bool failed = false;

    Jet apply(FormulaOp op, const Jet& a, const Jet& b) {
        if (a.constant && (operandsOf(op) == 1 || b.constant)) return constantOf(op, a, b);
        Jet r{};
        Span s{0, 0}, c{0, 0};
        if (op == FormulaOp::Sine || op == FormulaOp::Cosine) {
            // Over the exact arguments, which hold the computed ones: enclosures of both.
            range.sineAndCosine(around(a.v, a.e), s, c);
            r.v = op == FormulaOp::Sine ? s : c;
        } else {
            r.v = range.apply(op, a.v, b.v);
        }
        if (!finite(r.v)) return fail();
        const long double m = magnitude(r.v);
        const Span xa = around(a.v, a.e);
        const Span xb = around(b.v, b.e);
        switch (op) {
            case FormulaOp::Negate:
                chain(r, a, point(-1), point(0), point(0));
                r.e = a.e;
                break;
            case FormulaOp::Add:
            case FormulaOp::Subtract: {
                const auto sum = op == FormulaOp::Add ? plus : minus;
                r.d = sum(a.d, b.d);
                r.d2 = sum(a.d2, b.d2);
                r.d3 = sum(a.d3, b.d3);
                r.e = a.e + b.e + unit * m;
                break;
            }
            case FormulaOp::Multiply:
                r.d = plus(times(a.d, xb), times(xa, b.d));
                r.d2 = plus(plus(times(a.d2, xb), scaled(times(a.d, b.d), 2)), times(xa, b.d2));
                r.d3 = plus(plus(times(a.d3, xb), scaled(times(a.d2, b.d), 3)),
                            plus(scaled(times(a.d, b.d2), 3), times(xa, b.d3)));
                r.e = magnitude(xa) * b.e + magnitude(b.v) * a.e + unit * m;
                break;
            case FormulaOp::Divide: {
                if (holdsZero(xb)) return fail();
                // From q b = a.
                const Span q = quotient(xa, xb);
                r.d = quotient(minus(a.d, times(q, b.d)), xb);
                r.d2 = quotient(minus(minus(a.d2, scaled(times(r.d, b.d), 2)), times(q, b.d2)), xb);
                r.d3 = quotient(minus(minus(a.d3, scaled(times(r.d2, b.d), 3)),
                                      plus(scaled(times(r.d, b.d2), 3), times(q, b.d3))),
                                xb);
                const long double least = std::min(std::fabs(b.v.lo), std::fabs(b.v.hi));
                r.e = (a.e + magnitude(q) * b.e) / least + unit * m;
                break;
            }
            case FormulaOp::Power:
                if (!power(a, b, xa, xb, m, r)) return fail();
                break;
            case FormulaOp::Sine:
            case FormulaOp::Cosine: {
                if (op == FormulaOp::Sine) {
                    chain(r, a, c, negated(s), negated(c));
                } else {
                    chain(r, a, negated(s), negated(c), s);
                }
                r.e = a.e + slack(m, magnitude(xa));
                break;
            }
            case FormulaOp::Tangent: {
                RangeEvaluation aux;
                const Span t = aux.apply(FormulaOp::Tangent, xa, {});
                if (aux.mayFail || !finite(t)) return fail();
                // With s = 1 + t^2: g' = s, g'' = 2 t s, g''' = s (2 + 6 t^2).
                const Span tt = square(t);
                const Span secant = plus(point(1), tt);
                chain(r, a, secant, scaled(times(t, secant), 2),
                      times(secant, plus(point(2), scaled(tt, 6))));
                r.e = magnitude(secant) * a.e + magnitude(t) * relative +
                      magnitude(secant) * (1 + magnitude(xa)) * 0x1p-60L;
                break;
            }
            case FormulaOp::Absolute:
                if (holdsZero(xa)) return fail();
                chain(r, a, point(xa.lo > 0 ? 1 : -1), point(0), point(0));
                r.e = a.e;
                break;
            case FormulaOp::Logarithm: {
                if (!(xa.lo > 0)) return fail();
                // g' = 1/u, g'' = -1/u^2, g''' = 2/u^3.
                const Span inverse = quotient(point(1), xa);
                const Span inverse2 = square(inverse);
                chain(r, a, inverse, negated(inverse2), scaled(times(inverse2, inverse), 2));
                r.e = a.e / xa.lo + slack(m, 0);
                break;
            }
            case FormulaOp::Exponential: {
                RangeEvaluation aux;
                const Span x = aux.apply(FormulaOp::Exponential, xa, {});
                if (!finite(x)) return fail();
                chain(r, a, x, x, x);
                r.e = x.hi * a.e + slack(m, 0);
                break;
            }
            case FormulaOp::SquareRoot: {
                if (!(xa.lo > 0)) return fail();
                // With w = 1 / (2 sqrt u): g' = w, g'' = -2 w^3, g''' = 12 w^5.
                const Span root = outward({std::sqrt(xa.lo), std::sqrt(xa.hi)});
                const Span w = quotient(point(1), scaled(root, 2));
                const Span w3 = times(square(w), w);
                chain(r, a, w, scaled(w3, -2), scaled(times(w3, square(w)), 12));
                r.e = a.e * w.hi * (1 + unit) + unit * m;
                break;
            }
            case FormulaOp::Number:
            case FormulaOp::X: return fail();
        }
        if (!finite(r.d) || !finite(r.d2) || !finite(r.d3) || !std::isfinite(r.e)) return fail();
        // The bound itself is worked out with rounding: a little more covers it.
        r.e = r.e * (1 + 0x1p-50L) + tiny;
        return r;
    }

  private:
    Jet fail() {
        failed = true;
        return {};
    }

    Jet constantOf(FormulaOp op, const Jet& a, const Jet& b) {
        Jet r{};
        long double value = 0;
        if (!formulaOperation(op, a.v.lo, b.v.lo, value)) return fail();
        r.v = point(value);
        r.constant = true;
        return r;
    }

    // A power with a number for exponent, or of a number above 0.
    bool power(const Jet& a, const Jet& b, Span xa, Span xb, long double m, Jet& r) {
        if (b.constant) {
            const long double n = b.v.lo;
            // x^0 is 1 everywhere, exactly.
            if (n == 0) return true;
            // g^(k) = n (n - 1) ... (n - k + 1) x^(n - k); 0 once a factor is, whatever x.
            Span g[3];
            long double factor = 1;
            for (int k = 0; k < 3; ++k) {
                factor *= n - k;
                Span p{0, 0};
                if (factor != 0 && !powerOf(xa, n - k - 1, p)) return false;
                g[k] = scaled(p, factor);
            }
            const Span g1 = g[0];
            chain(r, a, g[0], g[1], g[2]);
            r.e = magnitude(g1) * a.e + slack(m, 0);
            return true;
        }
        if (!a.constant || !(a.v.lo > 0)) return false;
        // c^u: each derivative of g is log c times the one before.
        const long double c = a.v.lo;
        const long double l = std::pow(c, xb.lo);
        const long double h = std::pow(c, xb.hi);
        const Span p{std::min(l, h) - slack(std::min(l, h), 0),
                     std::max(l, h) + slack(std::max(l, h), 0)};
        const long double ln = std::log(c);
        const Span log{ln - slack(ln, 0), ln + slack(ln, 0)};
        const Span g1 = times(log, p);
        const Span g2 = times(log, g1);
        chain(r, b, g1, g2, times(log, g2));
        r.e = magnitude(g1) * b.e + slack(m, 0);
        return finite(p) && finite(log);
    }
};

}  // namespace

FormulaSlope formulaSlope(const FormulaProgram& program, long double from, long double to) {
    std::array<Jet, maxFormulaNodes> stack;
    int top = 0;
    SlopeEvaluation slope;
    for (int i = 0; i < program.count && !slope.failed; ++i) {
        const FormulaNode& node = program.nodes[static_cast<std::size_t>(i)];
        const int operands = operandsOf(node.op);
        if (top < operands) return {};
        Jet r{};
        if (operands == 0) {
            if (node.op == FormulaOp::X) {
                r.v = {from, to};
                r.d = point(1);
            } else {
                r.v = point(node.value);
                r.constant = true;
            }
            if (!finite(r.v)) return {};
        } else {
            const Jet& a = stack[static_cast<std::size_t>(top - operands)];
            const Jet b = operands == 2 ? stack[static_cast<std::size_t>(top - 1)] : Jet{};
            r = slope.apply(node.op, a, b);
            top -= operands;
        }
        stack[static_cast<std::size_t>(top++)] = r;
    }
    if (slope.failed || slope.range.mayFail || top != 1) return {};
    const Jet& r = stack[0];
    return {true, r.v.lo, r.v.hi, r.d.lo, r.d.hi, r.d2.lo, r.d2.hi, r.d3.lo, r.d3.hi, r.e};
}

FormulaRange centredRange(const FormulaProgram& program, const FormulaSlope& block,
                          long double from, long double mid, long double to) {
    const FormulaRange unknown{-infinity, infinity, true, false};
    const FormulaSlope at = formulaSlope(program, mid, mid);
    if (!block.known || !at.known) return unknown;
    // f(x) = f(mid) + f'(mid) t + f''(mid) t^2 / 2 + f'''(xi) t^3 / 6 with t = x - mid.
    const Span t = outward({from - mid, to - mid});
    const Span tt = square(t);
    const Span exact =
        plus(plus(around({at.lo, at.hi}, at.error), times({at.slopeLo, at.slopeHi}, t)),
             plus(times(scaled({at.curveLo, at.curveHi}, 0.5L), tt),
                  times(quotient({block.thirdLo, block.thirdHi}, point(6)), times(tt, t))));
    Span computed = around(exact, block.error);
    computed = {std::max(computed.lo, block.lo), std::min(computed.hi, block.hi)};
    // Well inside Float48's range, where storing rounds each value to its nearest.
    if (!(magnitude(computed) < 0x1p120L)) return unknown;
    return {roundToFloat48(computed.lo), roundToFloat48(computed.hi), false, false};
}
