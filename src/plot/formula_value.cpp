/*
 * The sine is taken after x is replaced, never before.
 */
#include "plot/formula_value.h"

#include <cmath>

#include "plot/float48.h"

long double formulaValue(long double& x) {
    if (std::nearbyint(x) == 0.0L) x = 1.0L;
    return roundToFloat48(5.0L * std::sin(x));
}
