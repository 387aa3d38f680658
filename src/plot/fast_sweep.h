#pragma once
// The fast curve loop: the same screen and graphics state as the reference sweep, at a
// cost that grows with what is drawn rather than with the number of samples. Formula
// curves are swept run by run in closed form; table curves use the reference sweep.

// For c = 1 to curvesToDraw(): lineStarted := FALSE, drawCurveFast(c). With a sweep
// observer installed it runs the reference loop instead, so that the observer sees
// every sample and marked point.
void drawCurvesFast();
// Draws curve c (1 to 10) completely, as drawCurve(c) does.
void drawCurveFast(int c);
// Draws the slice of formula curve c from `from` to `to`, as drawCurveSlice does.
void drawCurveSliceFast(int c, long double from, long double to);
