#pragma once
// curvedemo: a cosine, a sine and an arc tangent across the screen, then one line read
// from the keyboard.

// Runs the whole demo on the active back end and returns its exit code: 0 after Enter,
// 1 when graphics cannot be started (nothing is shown or printed then).
int runCurveDemo();
