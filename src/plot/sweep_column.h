#pragma once
// The pixels of consecutive samples in one column whose rows move one way, by at most
// one row from a sample to the next, every row between the two ends holding at least
// two samples, all of them inside the Y interval with the line begun and no marker:
// each row is drawn once, and again from itself where it holds several samples.

#include "plot/map_to_screen.h"

// firstRow and lastRow are the rows of the first and the last sample; againAtFirst and
// againAtLast say whether their rows hold several samples (a single row: againAtFirst).
// Rows 0 and 479 and beyond, and columns 0 and 639 and beyond, are not drawn.
void paintColumnSamples(Coord column, Coord firstRow, Coord lastRow, bool againAtFirst,
                        bool againAtLast);
