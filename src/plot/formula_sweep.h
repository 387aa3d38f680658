#pragma once
// The formula curves drawn from their formula text, when formulas are evaluated
// (--formulas). Each sample's value comes from the formula at the sample's own x; a
// sample without a value draws nothing: it only sets outsideInterval, so the next sample
// with a value begins afresh, marked, as after a stretch outside the Y interval. When the
// last sample has no value there is no closing point. Table curves are drawn as always.

#include <cstdint>
#include <vector>

// The plain sample-by-sample loop, the reference: for c = 1 to curvesToDraw(),
// lineStarted := FALSE, then curve c. A curve whose formula does not parse (the drawing
// command's check lets none through) draws nothing.
void drawFormulaCurvesPlain();
// The same screen, graphics state and sweep state as drawFormulaCurvesPlain, at a cost
// that follows the pixels drawn: ranges of samples whose values provably stay in one
// pixel, off the screen, or on one side of the Y interval are stepped over whole. With a
// sweep observer installed it runs the plain loop, so that every sample is seen.
void drawFormulaCurvesFast();

// Formula curve c sampled from `from` (a Float48 value) up to the first sample at or
// beyond `to`, as the loops above draw it: slices of sweeps too long to compare whole.
void drawFormulaSlicePlain(int c, long double from, long double to);
void drawFormulaSliceFast(int c, long double from, long double to);

// A stretch of formula curve c's sweep: its samples from `from` (a sample position of
// the sweep) up to the first at or beyond `to`. A part after the first begins where the
// sample before it has a value, so the line is begun there, and outsideBefore says
// whether that sample lay outside the Y interval. Only the last part has the closing
// point.
struct FormulaPart {
    int curve = 1;
    long double from = 0;
    long double to = 0;
    bool first = true;
    bool last = true;
    bool outsideBefore = false;
};
// Formula curve c cut into at most `wanted` parts in order, each with about as many
// samples near the screen (where the sweep's work is) and at least `fewest` of them; one
// part, the whole curve, when it has too few to be cut or its formula does not parse.
std::vector<FormulaPart> formulaCurveParts(int c, int wanted, std::int64_t fewest);
// Draws a part as the fast sweep of the whole curve draws those samples after the
// samples before them.
void drawFormulaPartFast(const FormulaPart& part);
