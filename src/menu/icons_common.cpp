// The pieces several pages share: the back and reset icons, the mark of the settings
// that hold for all curves, and the small drawing helpers of every picture.

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "menu/icon_drawing.h"

void iconText(Coord x, Coord y, std::string_view text, int colour, int size) {
    settextstyle(0, HORIZ_DIR, size);
    setcolor(colour);
    outtextxy(x, y, text);
}

void iconTextOver(Coord x, Coord y, std::string_view text, int front, int back, int size, Coord dx,
                  Coord dy) {
    iconText(x + dx, y + dy, text, back, size);
    iconText(x, y, text, front, size);
}

void iconTextUnderCopy(Coord x, Coord y, std::string_view text, int base, int copy, int size) {
    iconText(x, y, text, base, size);
    iconText(x + 1, y + 1, text, copy, size);
}

void drawIconLabel(Coord x, Coord y, std::string_view label, int colour) {
    iconText(x + 32, y + 72, label, colour, 1);
}

void iconLine(Coord x1, Coord y1, Coord x2, Coord y2, int colour, int thickness) {
    setlinestyle(0, 0, thickness);
    setcolor(colour);
    line(x1, y1, x2, y2);
    setlinestyle(0, 0, 1);
}

void iconFill(Coord x1, Coord y1, Coord x2, Coord y2, int colour) {
    setfillstyle(1, colour);
    bar(x1, y1, x2, y2);
}

void iconBox(Coord x1, Coord y1, Coord x2, Coord y2, int fill, int edge) {
    setlinestyle(0, 0, 1);
    setfillstyle(1, fill);
    setcolor(edge);
    bar3d(x1, y1, x2, y2, 0, true);
}

void iconFrame(Coord x1, Coord y1, Coord x2, Coord y2, int colour) {
    setlinestyle(0, 0, 1);
    setcolor(colour);
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void iconDisc(Coord cx, Coord cy, Coord radius, int fill, int edge) {
    setlinestyle(0, 0, 1);
    setcolor(edge);
    circle(cx, cy, radius);
    setfillstyle(1, fill);
    floodfill(cx, cy, edge);
}

void iconHatch(Coord x1, Coord y1, Coord x2, Coord y2, Coord step, int colour) {
    // Each diagonal is the set col + row = k; cut to the rectangle at both ends.
    setlinestyle(0, 0, 1);
    setcolor(colour);
    for (Coord k = x1 + y1; k <= x2 + y2; k += step) {
        const Coord rowStart = k - x1 < y2 ? k - x1 : y2;
        const Coord rowEnd = k - x2 > y1 ? k - x2 : y1;
        if (rowStart < rowEnd) continue;
        line(k - rowStart, rowStart, k - rowEnd, rowEnd);
    }
}

void iconArrowRight(Coord x, Coord y, int colour) {
    setcolor(colour);
    line(x - 3, y - 3, x, y);
    line(x - 3, y + 3, x, y);
}

void iconArrowUp(Coord x, Coord y, int colour) {
    setcolor(colour);
    line(x - 3, y + 3, x, y);
    line(x + 3, y + 3, x, y);
}

int documentColour(std::uint8_t colour) { return colour & 15; }

std::string strippedDigits(std::int32_t value) {
    return stripLeadingZeros(formatThreeDigits(value));
}

Coord roundToEven(long double value) {
    // Callers pass values derived from 16-bit fields, far inside the Coord range. rint
    // rounds as nearbyint does, in one instruction instead of a library call.
    return static_cast<Coord>(std::rint(value));
}

const CurveSettings& shownCurve() {
    const std::size_t current = document.currentCurve;
    return document.curves[document.curves.valid(current) ? current : 1];
}

void finishIconPicture() {
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setlinestyle(0, 0, 1);
}

void drawBackIcon(std::int16_t x16, std::int16_t y16) {
    const Coord x = x16, y = y16;
    iconDisc(x + 32, y + 32, 24, 2, 0);
    // Light shine on the disc so it reads as a round button.
    setcolor(10);
    for (Coord a = 0; a < 8; ++a) putpixel(x + 18 + a, y + 14 - a / 2, 10);
    iconBox(x + 10, y + 28, x + 48, y + 36, 12, 4);
    // The arrowhead is filled column by column, so nothing depends on a flood fill.
    setcolor(4);
    for (Coord column = 48; column <= 56; ++column) {
        const Coord half = (10 * (56 - column) + 4) / 8;
        line(x + column, y + 32 - half, x + column, y + 32 + half);
    }
    finishIconPicture();
    drawIconLabel(x, y, "Zpet");
}

void drawStandardIcon(std::int16_t x16, std::int16_t y16) {
    const Coord x = x16, y = y16;
    iconDisc(x + 32, y + 32, 26, 3, 5);
    iconDisc(x + 32, y + 32, 24, 9, 1);
    // The cross first, so that the "S" stays readable on top of it.
    iconLine(x + 9, y + 9, x + 57, y + 57, 4);
    iconLine(x + 57, y + 9, x + 9, y + 57, 4);
    iconLine(x + 8, y + 8, x + 56, y + 56, 12);
    iconLine(x + 56, y + 8, x + 8, y + 56, 12);
    iconTextOver(x + 32, y + 32, "S", 10, 2, 3);
    finishIconPicture();
    drawIconLabel(x, y, "Standard");
}

void drawGlobalMark(std::int16_t x16, std::int16_t y16) {
    const Coord x = x16, y = y16;
    iconTextOver(x + 55, y + 7, "G", 15, 0, 1);
}
