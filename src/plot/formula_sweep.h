#pragma once
// The formula curves drawn from their formula text, when formulas are evaluated
// (--formulas). Each sample's value comes from the formula at the sample's own x; a
// sample without a value draws nothing: it only sets outsideInterval, so the next sample
// with a value begins afresh, marked, as after a stretch outside the Y interval. When the
// last sample has no value there is no closing point. Table curves are drawn as always.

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
