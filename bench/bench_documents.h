#pragma once
// The documents the benchmarks draw, and the number of samples their curves take.

#include <cstdint>

// The default document (one curve, X and Y -10..10, precision 50).
void loadDefaultDocument();
// Ten formula curves over X -100000..100000 at precision 55000, each cut by the Y
// interval -3..3, with the given spacing and step on both X half-axes.
void loadExtremeDocument(std::uint16_t xSpacing, std::uint16_t xStep);
// Every formula curve of the loaded document narrowed to the X interval from..to.
void narrowCurves(std::int32_t from, std::int32_t to);

struct SampleCount {
    double total = 0;
    double onScreen = 0;  // samples in columns 1..638
};
// The samples the curves 1..curvesToDraw() of the loaded document take, counted run
// by run without visiting them.
SampleCount countSamples();
