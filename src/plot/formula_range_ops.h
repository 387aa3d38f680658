#pragma once
// The enclosures of single operations that the range evaluations of formulas share
// (plot/formula_eval.cpp, plot/formula_slope.cpp); not for other uses.

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// sin, cos and tan for the enclosures, without the library's exact reduction of large
// arguments, the most of their cost: x less the nearest multiple k pi/2, with pi/2 held
// in three parts (the first two of 32 bits, so that k times them is exact for |k| below
// 2^32, and x less the first is exact too). The rest is within 2^-62 of x - k pi/2, so
// the results lie within 2^-61 of the exact values (tan within that times its slope),
// far inside the slack of the enclosures.
inline bool reducedArgument(long double x, long double& rest, std::int64_t& quadrant) {
    if (!(std::fabs(x) < 0x1p31L)) return false;
    constexpr long double twoOverPi = 0xa2f9836e4e441529p-64L;
    constexpr long double part1 = 0xc90fdaa200000000p-63L;
    constexpr long double part2 = 0x85a308d300000000p-97L;
    constexpr long double part3 = 0x98cc51701b839a25p-132L;
    // Adding 1.5 * 2^(p - 1) rounds to a whole number (p the significand's bits).
    constexpr long double shift =
        std::numeric_limits<long double>::digits == 64 ? 0x1.8p63L : 0x1.8p112L;
    const long double k = (x * twoOverPi + shift) - shift;
    rest = ((x - k * part1) - k * part2) - k * part3;
    quadrant = static_cast<std::int64_t>(k);
    return true;
}

// sin x, or with quarters = 1 cos x = sin(x + pi/2).
inline long double reducedSine(long double x, int quarters = 0) {
    long double r;
    std::int64_t q;
    if (!reducedArgument(x, r, q)) return quarters == 0 ? std::sin(x) : std::cos(x);
    switch ((q + quarters) & 3) {
        case 0: return std::sin(r);
        case 1: return std::cos(r);
        case 2: return -std::sin(r);
        default: return -std::cos(r);
    }
}

inline void reducedSineCosine(long double x, long double& sine, long double& cosine) {
    long double r;
    std::int64_t q;
    if (!reducedArgument(x, r, q)) {
        sine = std::sin(x);
        cosine = std::cos(x);
        return;
    }
    const long double s = std::sin(r);
    const long double c = std::cos(r);
    switch (q & 3) {
        case 0: sine = s, cosine = c; break;
        case 1: sine = c, cosine = -s; break;
        case 2: sine = -s, cosine = -c; break;
        default: sine = -c, cosine = s; break;
    }
}

inline long double reducedTangent(long double x) {
    long double r;
    std::int64_t q;
    if (!reducedArgument(x, r, q)) return std::tan(x);
    return (q & 1) == 0 ? std::tan(r) : -1 / std::tan(r);
}

// Whether v is a whole number (below 2^62), without the library's nearbyint.
inline bool isWhole(long double v) {
    return std::fabs(v) < 0x1p62L && static_cast<long double>(static_cast<std::int64_t>(v)) == v;
}

// x^n for a whole n, for the enclosures: by multiplication for |n| up to 64, whose dozen
// roundings stay far inside the slack that covers powl's error; else by powl.
inline long double wholePower(long double x, long double n) {
    if (n == 2) return x * x;
    if (!(std::fabs(n) <= 64)) return std::pow(x, n);
    auto k = static_cast<std::int64_t>(std::fabs(n));
    long double result = 1;
    for (long double factor = x; k > 0; k /= 2, factor *= factor) {
        if (k % 2 != 0) result *= factor;
    }
    return n < 0 ? 1 / result : result;
}

// ceil for |v| below 2^62, without the library's change of rounding mode.
inline long double ceiling(long double v) {
    const long double t = static_cast<long double>(static_cast<std::int64_t>(v));
    return t < v ? t + 1 : t;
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
                return periodic(a, pi / 2, [](long double v) { return reducedSine(v); });
            case FormulaOp::Cosine:
                return periodic(a, 0, [](long double v) { return reducedSine(v, 1); });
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

    // apply's sine and cosine of a at once, each end reduced once for both.
    void sineAndCosine(Span a, Span& sine, Span& cosine) {
        if (!std::isfinite(a.lo) || !std::isfinite(a.hi)) {
            sine = cosine = unknown();
            return;
        }
        if (beyondReduction(a)) {
            sine = cosine = wholePeriod();
            return;
        }
        long double sLo, cLo, sHi, cHi;
        reducedSineCosine(a.lo, sLo, cLo);
        if (a.hi == a.lo) {
            sHi = sLo;
            cHi = cLo;
        } else {
            reducedSineCosine(a.hi, sHi, cHi);
        }
        sine = periodicEnds(a, pi / 2, sLo, sHi);
        cosine = periodicEnds(a, 0, cLo, cHi);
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
        if (beyondReduction(a)) return wholePeriod();
        return periodicEnds(a, top, f(a.lo), f(a.hi));
    }
    static bool beyondReduction(Span a) {
        return std::max(std::fabs(a.lo), std::fabs(a.hi)) > 0x1p40L || a.hi - a.lo >= 2 * pi;
    }
    static Span wholePeriod() { return {-1 - relative, 1 + relative}; }
    // From the values at the ends.
    Span periodicEnds(Span a, long double top, long double atLo, long double atHi) {
        const long double reach = std::max(std::fabs(a.lo), std::fabs(a.hi));
        // Extrema a little outside the range count as inside: that only widens it.
        const long double near = (1 + reach) * 0x1p-50L;
        const auto holds = [&](long double phase) {
            const long double k = ceiling((a.lo - near - phase) / (2 * pi));
            return phase + 2 * pi * k <= a.hi + near;
        };
        Span s = widened(ends(atLo, atHi), reach);
        if (holds(top)) s.hi = 1 + relative;
        if (holds(top + pi)) s.lo = -1 - relative;
        return s;
    }

    Span tangent(Span a) {
        const long double reach = std::max(std::fabs(a.lo), std::fabs(a.hi));
        if (reach > 0x1p40L || a.hi - a.lo >= pi) return unknown();
        const long double near = (1 + reach) * 0x1p-50L;
        const long double k = ceiling((a.lo - near - pi / 2) / pi);
        if (pi / 2 + pi * k <= a.hi + near) return unknown();
        const long double lo = reducedTangent(a.lo);
        const long double hi = reducedTangent(a.hi);
        if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) return unknown();
        // Near a pole the error of the reduced argument grows with the slope 1 + tan^2.
        const auto margin = [&](long double t) {
            return std::fabs(t) * relative + (1 + t * t) * (1 + reach) * 0x1p-60L;
        };
        return checked({lo - margin(lo), hi + margin(hi)});
    }

    Span power(Span base, Span exponent) {
        const auto f = [](long double u, long double v) { return std::pow(u, v); };
        if (exponent.lo == exponent.hi && isWhole(exponent.lo)) {
            const long double n = exponent.lo;
            if (n == 0) return {1, 1};
            const bool straddles = base.lo < 0 && base.hi > 0;
            const bool touchesZero = base.lo <= 0 && base.hi >= 0;
            if (n < 0 && touchesZero) {
                if (base.lo == 0 && base.hi == 0) mustFail = true;
                return unknown();
            }
            const long double atLo = wholePower(base.lo, n);
            const long double atHi = wholePower(base.hi, n);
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
