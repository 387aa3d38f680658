/*
 * Clips one column's run of rows to the drawable screen, then paints it in sample order, as single
 * points or one line run.
 */
#include "plot/sweep_column.h"

#include <algorithm>

#include "core/document_state.h"
#include "plot/sweep_paint.h"

void paintColumnSamples(Coord column, Coord firstRow, Coord lastRow, bool againAtFirst,
                        bool againAtLast) {
    if (column <= 0 || column >= screenWidth - 1) return;
    // Rows between the ends hold several samples, so an end moved by clipping, say from -5 to 1,
    // counts as repeated.
    const auto again = [&](Coord row) {
        return row == firstRow ? againAtFirst : row == lastRow ? againAtLast : true;
    };
    const bool downward = lastRow >= firstRow;
    const Coord top = std::max<Coord>(std::min(firstRow, lastRow), 1);
    const Coord bottom = std::min<Coord>(std::max(firstRow, lastRow), screenHeight - 2);
    if (top > bottom) return;
    const Coord from = downward ? top : bottom;
    const Coord to = downward ? bottom : top;
    if (document.plotAsPoints) {
        // Testing after painting lets a single row be painted once.
        for (Coord row = from;; row += downward ? 1 : -1) {
            paintPixel({column, row}, Ink::Line);
            if (row == to) break;
        }
    } else {
        paintColumnRun(column, from, to, again(from), again(to));
    }
}
