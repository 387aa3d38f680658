#pragma once
// The enclosures of single operations that the range evaluations of formulas share
// (plot/formula_eval.cpp, plot/formula_slope.cpp); not for other uses.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "plot/formula_parse.h"

namespace formula_ranges {

inline constexpr long double infinity = std::numeric_limits<long double>::infinity();
inline constexpr long double pi = std::numbers::pi_v<long double>;

inline int operandsOf(FormulaOp op) {
    switch (op) {
        case FormulaOp::Number:
        case FormulaOp::X: return 0;
        case FormulaOp::Add:
        case FormulaOp::Subtract:
        case FormulaOp::Multiply:
        case FormulaOp::Divide:
        case FormulaOp::Power: return 2;
        default: return 1;
    }
}

// Enclosures of the values every operation gives on ranges of its operands. The basic
// operations are correctly rounded, so a monotone one maps the ends of a range to the
// ends of its image. The library functions are only nearly so: their ends are widened
// by far more than their error (2^-50 of the value, and for the periodic ones a part of
// the argument for its reduction), which still leaves them far narrower than a pixel.
struct Span {
    long double lo;
    long double hi;
};

inline constexpr long double relative = 0x1p-50L;

inline long double slack(long double value, long double argument) {
    return std::fabs(value) * relative + (1 + std::fabs(argument)) * 0x1p-60L;
}

class RangeEvaluation {
  public:
    bool mayFail = false;
    bool mustFail = false;

    Span unknown() {
        mayFail = true;
        return {-infinity, infinity};
    }
    // An end that is not finite leaves the range unknown; when even the lower end
    // overflowed upwards (or the upper one downwards), every value did.
    Span checked(Span s) {
        if (s.lo == infinity || s.hi == -infinity) mustFail = true;
        if (!std::isfinite(s.lo) || !std::isfinite(s.hi)) return unknown();
        return s;
    }
    Span ends(long double a, long double b) { return checked({std::min(a, b), std::max(a, b)}); }
    Span widened(Span s, long double argument) {
        if (!std::isfinite(s.lo) || !std::isfinite(s.hi)) return checked(s);
        return {s.lo - slack(s.lo, argument), s.hi + slack(s.hi, argument)};
    }

    Span apply(FormulaOp op, Span a, Span b) {
        // An operand that is already unknown leaves the result unknown.
        if (!std::isfinite(a.lo) || !std::isfinite(a.hi)) return unknown();
        if (operandsOf(op) == 2 && (!std::isfinite(b.lo) || !std::isfinite(b.hi))) return unknown();
        switch (op) {
            case FormulaOp::Negate: return {-a.hi, -a.lo};
            case FormulaOp::Add: return checked({a.lo + b.lo, a.hi + b.hi});
            case FormulaOp::Subtract: return checked({a.lo - b.hi, a.hi - b.lo});
            case FormulaOp::Multiply:
                return corners(a, b, [](long double u, long double v) { return u * v; });
            case FormulaOp::Divide:
                if (b.lo == 0 && b.hi == 0) mustFail = true;
                if (b.lo <= 0 && b.hi >= 0) return unknown();
                return corners(a, b, [](long double u, long double v) { return u / v; });
            case FormulaOp::Power: return power(a, b);
            case FormulaOp::Sine:
                return periodic(a, pi / 2, [](long double v) { return std::sin(v); });
            case FormulaOp::Cosine:
                return periodic(a, 0, [](long double v) { return std::cos(v); });
            case FormulaOp::Tangent: return tangent(a);
            case FormulaOp::Absolute:
                if (a.lo >= 0) return a;
                if (a.hi <= 0) return {-a.hi, -a.lo};
                return {0, std::max(-a.lo, a.hi)};
            case FormulaOp::Logarithm:
                if (a.hi <= 0) mustFail = true;
                if (a.lo <= 0) return unknown();
                return widened({std::log(a.lo), std::log(a.hi)}, 0);
            case FormulaOp::Exponential: return widened({std::exp(a.lo), std::exp(a.hi)}, 0);
            case FormulaOp::SquareRoot:
                if (a.hi < 0) mustFail = true;
                if (a.lo < 0) return unknown();
                return {std::sqrt(a.lo), std::sqrt(a.hi)};
            case FormulaOp::Number:
            case FormulaOp::X: break;
        }
        return unknown();
    }

  private:
    template <typename F>
    Span corners(Span a, Span b, F f) {
        const long double p[] = {f(a.lo, b.lo), f(a.lo, b.hi), f(a.hi, b.lo), f(a.hi, b.hi)};
        for (long double v : p) {
            if (std::isnan(v)) return unknown();
        }
        return checked({std::min({p[0], p[1], p[2], p[3]}), std::max({p[0], p[1], p[2], p[3]})});
    }

    // Maxima at top + 2k pi, minima half a period on.
    template <typename F>
    Span periodic(Span a, long double top, F f) {
        const long double reach = std::max(std::fabs(a.lo), std::fabs(a.hi));
        const Span whole{-1 - relative, 1 + relative};
        if (reach > 0x1p40L || a.hi - a.lo >= 2 * pi) return whole;
        // Extrema a little outside the range count as inside: that only widens it.
        const long double near = (1 + reach) * 0x1p-50L;
        const auto holds = [&](long double phase) {
            const long double k = std::ceil((a.lo - near - phase) / (2 * pi));
            return phase + 2 * pi * k <= a.hi + near;
        };
        Span s = widened(ends(f(a.lo), f(a.hi)), reach);
        if (holds(top)) s.hi = 1 + relative;
        if (holds(top + pi)) s.lo = -1 - relative;
        return s;
    }

    Span tangent(Span a) {
        const long double reach = std::max(std::fabs(a.lo), std::fabs(a.hi));
        if (reach > 0x1p40L || a.hi - a.lo >= pi) return unknown();
        const long double near = (1 + reach) * 0x1p-50L;
        const long double k = std::ceil((a.lo - near - pi / 2) / pi);
        if (pi / 2 + pi * k <= a.hi + near) return unknown();
        const long double lo = std::tan(a.lo);
        const long double hi = std::tan(a.hi);
        if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) return unknown();
        // Near a pole the error of the reduced argument grows with the slope 1 + tan^2.
        const auto margin = [&](long double t) {
            return std::fabs(t) * relative + (1 + t * t) * (1 + reach) * 0x1p-60L;
        };
        return checked({lo - margin(lo), hi + margin(hi)});
    }

    Span power(Span base, Span exponent) {
        const auto f = [](long double u, long double v) { return std::pow(u, v); };
        if (exponent.lo == exponent.hi && std::fabs(exponent.lo) < 0x1p62L &&
            std::nearbyint(exponent.lo) == exponent.lo) {
            const long double n = exponent.lo;
            if (n == 0) return {1, 1};
            const bool straddles = base.lo < 0 && base.hi > 0;
            const bool touchesZero = base.lo <= 0 && base.hi >= 0;
            if (n < 0 && touchesZero) {
                if (base.lo == 0 && base.hi == 0) mustFail = true;
                return unknown();
            }
            const long double atLo = f(base.lo, n);
            const long double atHi = f(base.hi, n);
            // An even power across 0 takes its least value, 0, at 0.
            if (straddles && std::fmod(n, 2.0L) == 0) return widened({0, std::max(atLo, atHi)}, 0);
            return widened(ends(atLo, atHi), 0);
        }
        if (base.lo > 0) return widened(corners(base, exponent, f), 0);
        if (base.hi < 0 && exponent.lo == exponent.hi) mustFail = true;
        return unknown();
    }
};


}  // namespace formula_ranges
