#pragma once
// The value function of every formula curve: y = 5 sin x, whatever the formula says.

// x is the sweep position, a value already rounded to Float48. When x rounds (ties to
// even) to 0, that is for -0.5 <= x <= 0.5, it is replaced by 1.0 in place and the sweep
// continues from there. Returns 5 sin x computed in extended precision and rounded to
// Float48. Cannot fail.
long double formulaValue(long double& x);
