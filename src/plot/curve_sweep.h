#pragma once
// The curves of the chart: the curve loop and the sample-by-sample sweep of one curve,
// with its points, markers and value labels. This straightforward sweep is the reference
// behaviour; a faster sweep may be installed beside it through setCurveLoop, and must
// leave exactly the same screen and graphics state.
//
// Values that only a document file can bring are drawn as follows: curveCount above 10
// draws curves 1 to 10; precision below 1 is taken as 1 and above 55000 (the editors'
// limit) as 55000; a formula curve's X interval is held to -100000..100000, the editors'
// range, so the number of samples never exceeds what a legitimate document asks for; a
// pointCount of 0 draws nothing of that table curve and above 10 counts as 10; a
// lineStyle above 3 draws solid; a markerKind above 2 draws no marker. A sweep whose
// step is too small to move a Float48 position any more ends there, at its closing point.

#include <cstdint>
#include <string>

#include "core/document_state.h"
#include "plot/map_to_screen.h"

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
};

extern CurveSweep sweep;

// The number of curves drawn: curveCount, at most 10.
int curvesToDraw();
// The sweep step 1 / precision in extended precision, precision held to 1..55000.
long double sweepStep();
// The table points in use: pointCount, at most 10.
int tablePointCount(const CurveSettings& curve);
// The line style a curve draws with: its lineStyle, or solid above 3.
int curveLineStyle(const CurveSettings& curve);

// The reference curve loop: for c = 1 to curvesToDraw(), lineStarted := FALSE, drawCurve(c).
void drawCurvesReference();
// Draws curve c (1 to 10) completely: its samples, its marked points, its closing point.
void drawCurve(int c);
// One sample of the current curve: sets the curve's line style and the colour, begins the
// line if needed, and when the pixel lies inside columns 1..638 and rows 1..478 draws the
// point (unless outside the Y interval) and, withMarker, its marker.
void plotPoint(long double x, long double y, int colour, bool withMarker);
// plotPoint at (sweepX, sweepY) in lineColour with marker, then the value label.
void plotMarkedPoint();
// The marker of the current curve at (px, py) in colour; ends with moveto(px, py).
void drawMarker(int colour);
// The label text of a value: |y * scaleRatio| rounded (ties to even), its last three
// digits without leading zeros.
std::string pointLabelText(long double y, std::int32_t scaleRatio);

using CurveLoop = void (*)();
// Installs the curve loop that drawCurves runs; nullptr restores the default, the fast
// loop drawCurvesFast (plot/fast_sweep.h), which draws the same as the reference.
void setCurveLoop(CurveLoop loop);
// Draws the curves 1 to curveCount with the installed curve loop.
void drawCurves();
