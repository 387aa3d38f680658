#pragma once
// The state of the curve being drawn, shared by the sweeps and by the graphics calls
// they paint with.

#include <cstdint>
#include <limits>

#include "core/document_state.h"
#include "plot/map_to_screen.h"

// The colour of a point: the curve's lineColour, or red (4) outside the Y interval.
enum class Ink : std::uint8_t { Line, Red };

// The state of the curve being drawn.
struct CurveSweep {
    int curve = 1;
    long double sweepX = 0;  // Float48 values held as long double
    long double sweepY = 0;
    std::uint8_t pointIndex = 1;
    bool lineStarted = false;
    bool outsideInterval = false;
    ScreenPoint pixel;  // (px, py): the latest sample's pixel, in full range
    long double step = 0;
    // Samples below this x are stepped over as if their pixels lay far off the screen
    // (see nearSpan in plot/curve_sweep.h); -infinity on every scale the edit pages can set.
    long double drawnFrom = -std::numeric_limits<long double>::infinity();
    bool steppedOver = false;  // the latest sample is one of them
};

// Each thread has its own: formula curves may be swept on threads of their own
// (plot/curve_threads.h).
extern thread_local constinit CurveSweep sweep;

// The settings of the curve being drawn, sweep.curve.
const CurveSettings& sweptCurve();

// The line style a curve draws with: its lineStyle, or solid above 3.
int curveLineStyle(const CurveSettings& curve);
