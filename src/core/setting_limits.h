#pragma once
// The ranges the curve page's adjusters keep two settings in. The chart sweeps whatever
// a document file brings; its cost follows what lands on the screen.

#include <cstdint>

// Samples per unit of X: 1 to maxPrecision.
inline constexpr std::int32_t maxPrecision = 55000;
// Each end of a curve's X and Y interval: -intervalLimit to intervalLimit.
inline constexpr std::int32_t intervalLimit = 100000;
