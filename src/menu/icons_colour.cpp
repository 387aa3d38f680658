// Pictures of the colour page. The labels of the four colour icons are drawn in the
// colour they set, so the page previews the colour scheme.

#include "menu/icon_drawing.h"

namespace {

void drawAxesColourIcon(Coord x, Coord y) {
    // The cross and its letters, white over a grey shadow.
    iconLine(x + 29, y + 9, x + 29, y + 55, 7);
    iconLine(x + 9, y + 37, x + 57, y + 37, 7);
    // The white cross lies one pixel up and left of the grey one and has to come second to cover
    // it.
    iconLine(x + 28, y + 8, x + 28, y + 54, 15);
    iconLine(x + 8, y + 36, x + 56, y + 36, 15);
    iconArrowUp(x + 28, y + 8, 15);
    iconArrowRight(x + 56, y + 36, 15);
    iconTextOver(x + 38, y + 10, "y", 15, 7);
    iconTextOver(x + 54, y + 45, "x", 15, 7);
    iconTextOver(x + 21, y + 44, "0", 15, 7);
}

// An axis corner: the vertical axis at column left, the horizontal one at row bottom.
void drawAxisCorner(Coord left, Coord top, Coord bottom, Coord right, int colour) {
    // Both lines meet at (left, bottom), which is the origin that callers measure their ticks and
    // curves from.
    iconLine(left, top, left, bottom, colour);
    iconLine(left, bottom, right, bottom, colour);
    iconArrowUp(left, top, colour);
    iconArrowRight(right, bottom, colour);
}

void drawTitleColourIcon(Coord x, Coord y) {
    drawAxisCorner(x + 12, y + 20, y + 56, x + 58, 15);
    // A faint curve gives the corner the look of a chart.
    setcolor(7);
    // The curve is drawn with the colour set just above and the thin solid line that iconLine left
    // behind in drawAxisCorner.
    moveto(x + 14, y + 50);
    lineto(x + 26, y + 38);
    lineto(x + 38, y + 42);
    lineto(x + 54, y + 26);
    iconTextOver(x + 32, y + 10, "Graf", 4, 12);
}

void drawNumbersColourIcon(Coord x, Coord y) {
    drawAxisCorner(x + 10, y + 4, y + 48, x + 60, 15);
    setcolor(15);
    // The ticks fall at columns x + 26, 42 and 58 and at rows y + 36, 24 and 12. The numbers below
    // are placed to match: with 8-pixel characters, "0 1 2 3" centred on x + 34 puts its digits at
    // 10, 26, 42 and 58.
    for (Coord i = 1; i <= 3; ++i) {
        line(x + 10 + 16 * i, y + 46, x + 10 + 16 * i, y + 50);
        line(x + 8, y + 48 - 12 * i, x + 12, y + 48 - 12 * i);
    }
    iconTextOver(x + 34, y + 56, "0 1 2 3", 15, 7);
    iconTextOver(x + 18, y + 36, "1", 15, 7);
    iconTextOver(x + 18, y + 24, "2", 15, 7);
    iconTextOver(x + 18, y + 12, "3", 15, 7);
}

void drawLegendsColourIcon(Coord x, Coord y) {
    drawAxisCorner(x + 18, y + 6, y + 48, x + 60, 15);
    // iconText sets horizontal text each time, so the upright word is drawn directly: first the
    // shadow in 9, then the word in 1, one pixel up and left. These are the colours "osa x" gets
    // from iconTextOver.
    settextstyle(0, VERT_DIR, 1);
    setcolor(9);
    outtextxy(x + 11, y + 28, "osa y");
    setcolor(1);
    outtextxy(x + 10, y + 27, "osa y");
    settextstyle(0, HORIZ_DIR, 1);
    iconTextOver(x + 39, y + 56, "osa x", 1, 9);
}

// Each rectangle covers a corner of the one before, and the axes come last so that they cross all
// three.
void drawBackgroundColourIcon(Coord x, Coord y) {
    iconFill(x + 8, y + 8, x + 32, y + 32, 4);
    iconFill(x + 20, y + 18, x + 44, y + 42, 1);
    iconFill(x + 32, y + 28, x + 56, y + 52, 2);
    iconLine(x + 32, y + 5, x + 32, y + 59, 15);
    iconLine(x + 5, y + 32, x + 59, y + 32, 15);
    iconArrowUp(x + 32, y + 5, 15);
    iconArrowRight(x + 59, y + 32, 15);
}

// The second box covers the first from row y + 28 down, so "Pozadi" is kept high, at y + 14, where
// it remains visible.
void drawSwapIcon(Coord x, Coord y) {
    iconBox(x + 3, y + 3, x + 52, y + 40, 7, 0);
    iconText(x + 28, y + 14, "Pozadi", 0);
    iconBox(x + 4, y + 28, x + 61, y + 61, 15, 0);
    iconText(x + 33, y + 46, "Popredi", 0);
}

// The second box swaps the fill and edge colours of the first and covers their overlap.
void drawInverseIcon(Coord x, Coord y) {
    iconBox(x + 8, y + 8, x + 40, y + 40, 0, 15);
    iconBox(x + 24, y + 24, x + 56, y + 56, 15, 0);
}

}  // namespace

// Each case draws its own label, because the colour differs from slot to slot; slots 0 and 8 leave
// that to their shared helpers. documentColour keeps the low four bits, so a stored 18 is drawn as
// colour 2.
void drawColourIconPicture(Coord x, Coord y, int slot) {
    const auto x16 = static_cast<std::int16_t>(x), y16 = static_cast<std::int16_t>(y);
    switch (slot) {
        case 0: drawBackIcon(x16, y16); break;
        case 1:
            drawAxesColourIcon(x, y);
            drawIconLabel(x, y, "Osy", documentColour(document.axisColour));
            break;
        case 2:
            drawTitleColourIcon(x, y);
            drawIconLabel(x, y, "Nadpis", documentColour(document.titleColour));
            break;
        case 3:
            drawNumbersColourIcon(x, y);
            drawIconLabel(x, y, "Cisla", documentColour(document.numberColour));
            break;
        case 4:
            drawLegendsColourIcon(x, y);
            drawIconLabel(x, y, "Popisy", documentColour(document.labelColour));
            break;
        case 5: {
            drawBackgroundColourIcon(x, y);
            const int background = documentColour(document.backgroundColour);
            // The strip shows the background colour itself and must come before the label written
            // on it. The label takes the complement, for example 11 on 4; as 15 is odd, the two
            // can't be equal.
            iconFill(x + 2, y + 66, x + 64, y + 76, background);
            drawIconLabel(x, y, "Pozadi", 15 - background);
            break;
        }
        case 6:
            drawSwapIcon(x, y);
            drawIconLabel(x, y, "Zamena");
            break;
        case 7:
            drawInverseIcon(x, y);
            drawIconLabel(x, y, "Inverze");
            break;
        case 8: drawStandardIcon(x16, y16); break;
        default: break;
    }
}
