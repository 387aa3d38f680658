#pragma once
// Formula curves swept on threads of their own. Each curve's sweep is kept in a record
// of its graphics calls without painting (a sweep reads only the document and its own
// sweep state, never the screen); the calling thread makes the calls of the records in
// curve order, drawing table curves at their place, so that the screen, the graphics
// state and the sweep state come out exactly as when the curves are drawn one after
// the other. The record of the curve whose turn it is is painted block by block as it
// is kept; the records of the curves after it share a bounded room, and a curve refused
// room there is swept again, painting, at its turn.

#include <cstddef>

using FormulaSlice = void (*)(int c, long double from, long double to);

// The threads the formula curves are swept on: as set by setCurveThreads, or else as
// many as the process may use.
int curveThreads();
// Sweeps on n threads from now on; 0 returns to as many as the process may use.
void setCurveThreads(int n);
// The words of memory the records waiting for their turn may hold together; 0 returns
// to the default.
void setCurveRecordRoom(std::size_t words);

// Whether drawCurvesOnThreads would sweep the curves of the document on more than one
// thread: there are at least two threads and two formula curves.
bool curvesGainFromThreads();
// For c = 1 to curvesToDraw(): lineStarted := FALSE, then drawCurve(c) for a table
// curve, slice(c, intervalXMinus, intervalXPlus) for a formula curve, the formula
// curves swept on up to curveThreads() threads.
void drawCurvesOnThreads(FormulaSlice slice);
