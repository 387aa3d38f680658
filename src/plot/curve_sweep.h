#pragma once
// The curves of the chart: the curve loop and the sample-by-sample sweep of one curve,
// with its points, markers and value labels. This straightforward sweep is the reference
// behaviour; a faster sweep may be installed beside it through setCurveLoop, and must
// leave exactly the same screen and graphics state.
//
// Values that only a document file can bring are drawn as follows: curveCount above 10
// draws curves 1 to 10; precision below 1 is taken as 1; any X interval and any larger
// precision are swept as they are, however many samples that makes; a pointCount of 0 draws nothing
// of that table curve and above 10 counts as 10; a lineStyle above 3 draws solid; a markerKind
// above 2 draws no marker. A sweep whose step is too small to move a Float48 position any more ends
// there, at its closing point. A scale that only a file can bring (a spacing or scaleRatio of 0, a
// step far above the editors' 100) can put billions of whole numbers, each with its marker and
// label, into the few columns near the screen; there the sweep draws only the last nearSpan units
// of x that lie near the screen, and steps over the samples before them as it steps over samples
// far off the screen, so that every chart ends within seconds.

#include <cstdint>
#include <limits>
#include <string>

#include "core/document_state.h"
#include "plot/map_to_screen.h"
#include "plot/sweep_state.h"

// A label is written at most 3 glyphs and a "-" (8 pixels each) from its point, so a
// sample whose pixel lies farther than this off the screen can change no pixel.
inline constexpr Coord labelReach = 64;

// No scale the edit pages allow puts more than 76800 units of x (768 columns of 100)
// near the screen, so this span never cuts a chart made with them.
inline constexpr long double nearSpan = 131072;
// The x from which the formula curve c, swept from `from` to `to` with the current step,
// draws: nearSpan below the last x the sweep reaches whose column lies near the screen,
// or -infinity when the part of the sweep near the screen is no longer than nearSpan.
long double drawnFromFor(int c, long double from, long double to);

// The number of curves drawn: curveCount, at most 10.
int curvesToDraw();
// The sweep step 1 / precision in extended precision, a precision below 1 taken as 1.
long double sweepStep();
// The table points in use: pointCount, at most 10.
int tablePointCount(const CurveSettings& curve);

// The sweep's test that it has just passed a whole number: the fraction of |x| is below
// one step.
bool nearWholeNumber(long double x, long double step);

// The reference curve loop: for c = 1 to curvesToDraw(), lineStarted := FALSE, drawCurve(c).
void drawCurvesReference();
// Draws curve c (1 to 10) completely: its samples, its marked points, its closing point.
void drawCurve(int c);
// Draws formula curve c as drawCurve does, but sampled from `from` (a Float48 value) up
// to the first sample at or beyond `to`: a slice of a sweep, for comparing and timing
// sweeps on documents whose whole sweep the reference could not finish.
void drawCurveSlice(int c, long double from, long double to);
// Sets the sweep up for curve c: its step, outsideInterval FALSE, the first table point.
void beginCurve(int c);
// How the pixels and label values of the points are rounded: by the library, as
// mapToScreen does, or from the significand, as the fast sweep's sweepPixel does; both
// give exactly the same numbers.
enum class Rounding : std::uint8_t { Library, Significand };

// The work of one sample whose value sweepY is known: its point, the marked points and
// the change of outsideInterval.
void plotSample(const CurveSettings& curve, Rounding rounding = Rounding::Library);
// One sample of the current curve: sets the curve's line style and the colour, begins the
// line if needed, and when the pixel lies inside columns 1..638 and rows 1..478 draws the
// point (unless outside the Y interval) and, withMarker, its marker.
void plotPoint(long double x, long double y, Ink ink, bool withMarker,
               Rounding rounding = Rounding::Library);
// plotPoint at (sweepX, sweepY) in lineColour with marker, then the value label.
void plotMarkedPoint(Rounding rounding = Rounding::Library);
// The marker of the current curve at (px, py) in the ink's colour; ends with
// moveto(px, py).
void drawMarker(Ink ink);
// The label text of a value: |y * scaleRatio| rounded (ties to even), its last three
// digits without leading zeros.
std::string pointLabelText(long double y, std::int32_t scaleRatio,
                           Rounding rounding = Rounding::Library);

using CurveLoop = void (*)();
// Installs the curve loop that drawCurves runs; nullptr restores the default, the fast
// loop drawCurvesFast (plot/fast_sweep.h), which draws the same as the reference, or
// with formulas evaluated drawFormulaCurvesFast (plot/formula_sweep.h).
void setCurveLoop(CurveLoop loop);
// The loop drawCurves runs now.
CurveLoop curveLoopInUse();
// Draws the curves 1 to curveCount with the installed curve loop.
void drawCurves();
