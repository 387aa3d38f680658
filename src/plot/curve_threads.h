#pragma once
// Formula curves swept on threads. Each formula curve, cut into parts where it is long
// (plot/formula_sweep.h), has each part swept on a thread of its own into a record of
// its graphics calls without painting (a sweep reads only the document and its own sweep
// state, never the screen); the calling thread makes the calls of the records in curve
// and part order, drawing table curves at their place, so that the screen, the graphics
// state and the sweep state come out exactly as when the curves are drawn one after the
// other. The record of the part whose turn it is is painted block by block as it is
// kept; the records of the parts after it share a bounded room, where a part waits for
// room, and a part whose own record would not fit is swept again, painting, at its turn.

#include <cstddef>
#include <cstdint>

// The threads the formula curves are swept on: as set by setCurveThreads, or else as
// many as the process may use.
int curveThreads();
// Sweeps on n threads from now on; 0 returns to as many as the process may use.
void setCurveThreads(int n);
// The words of memory the records waiting for their turn may hold together; 0 returns
// to the default.
void setCurveRecordRoom(std::size_t words);
// The fewest samples near the screen a part of a curve has; 0 returns to the default.
void setCurvePartSamples(std::int64_t samples);

// For c = 1 to curvesToDraw(): lineStarted := FALSE, then drawCurve(c) for a table
// curve, the fast formula sweep for a formula curve, with the parts of the formula
// curves swept on up to curveThreads() threads. false, with nothing drawn, when there
// would be fewer than two parts or threads: then the caller draws the curves itself.
bool drawCurvesOnThreads();
