// Pictures of the axis page: where the axes stand and which parts of the chart are shown.

#include <algorithm>
#include <string_view>

#include "core/number_text.h"
#include "menu/icon_drawing.h"

namespace {

// Only 1 reads as "ON"; any other value reads as "OFF".
std::string_view onOff(Boolean value) { return value == 1 ? "ON" : "OFF"; }

// A position read from a file may lie off the screen; the picture's axis stays inside
// its 48 pixels.
Coord pictureOffset(long double value) { return std::clamp<Coord>(roundToEven(value), 0, 48); }

// A negative position is shown as 0, matching the picture, where pictureOffset holds the axis at
// the edge.
void drawPositionValue(Coord x, Coord y, std::int16_t position) {
    iconTextUnderCopy(x + 12, y + 56, formatThreeDigits(position < 0 ? 0 : position), 4, 12);
}

void drawXPositionIcon(Coord x, Coord y) {
    // Ten rows of the document become one of the picture: xAxisY 240 gives offset 24 and the row y
    // + 32, the middle. The result stays between y + 8 and y + 56.
    const Coord row = y + 8 + pictureOffset(document.xAxisY / 10.0L);
    iconLine(x + 32, y + 6, x + 32, y + 58, 15);
    iconArrowUp(x + 32, y + 6, 15);
    iconLine(x + 6, row, x + 58, row, 15);
    iconArrowRight(x + 58, row, 15);
    // The letters keep to the axes: below the horizontal one unless it runs along the
    // bottom, and the "y" gives way when the horizontal axis passes the top.
    iconText(x + 26, row < y + 16 ? row + 7 : y + 9, "y", 15);
    // Near the top, up to y + 14, the "x" goes below the axis, elsewhere above it, so it stays
    // clear of the "y", which stands near the top.
    iconText(x + 54, row <= y + 14 ? row + 6 : row - 5, "x", 15);
    iconText(x + 37, row <= y + 50 ? row + 6 : row - 5, "0", 15);
    drawPositionValue(x, y, document.xAxisY);
}

void drawYPositionIcon(Coord x, Coord y) {
    // The divisor brings 640 columns down to 48: yAxisX 320 gives offset 24 and the column x + 32,
    // the middle.
    const Coord column = x + 8 + pictureOffset(document.yAxisX / 13.333L);
    iconLine(x + 6, y + 32, x + 58, y + 32, 15);
    iconArrowRight(x + 58, y + 32, 15);
    iconLine(column, y + 6, column, y + 58, 15);
    iconArrowUp(column, y + 6, 15);
    // Once the vertical axis passes x + 48 it would run into the "x" at x + 54, so the letter
    // moves to the left end.
    iconText(column > x + 48 ? x + 12 : x + 54, y + 26, "x", 15);
    // The "y" and the "0" keep to the axis, right of it unless it stands at the right.
    const Coord beside = column <= x + 50 ? column + 6 : column - 5;
    iconText(beside, y + 9, "y", 15);
    iconText(beside, y + 38, "0", 15);
    drawPositionValue(x, y, document.yAxisX);
}

// Both callers draw this after their axis, so the large word lies on top of the lines.
void drawSwitchValue(Coord x, Coord y, Boolean value) {
    iconTextUnderCopy(x + 32, y + 32, onOff(value), 4, 12, 2);
}

void drawShowXAxisIcon(Coord x, Coord y) {
    iconLine(x + 8, y + 52, x + 56, y + 52, 15);
    iconArrowRight(x + 56, y + 52, 15);
    iconText(x + 54, y + 45, "x", 15);
    drawSwitchValue(x, y, document.showXAxis);
}

void drawShowYAxisIcon(Coord x, Coord y) {
    iconLine(x + 10, y + 8, x + 10, y + 56, 15);
    iconArrowUp(x + 10, y + 8, 15);
    iconText(x + 17, y + 10, "y", 15);
    drawSwitchValue(x, y, document.showYAxis);
}

void drawAxisLabelsIcon(Coord x, Coord y) {
    iconLine(x + 12, y + 6, x + 12, y + 40, 15);
    iconLine(x + 8, y + 36, x + 58, y + 36, 15);
    iconArrowUp(x + 12, y + 6, 15);
    iconArrowRight(x + 58, y + 36, 15);
    iconTextOver(x + 36, y + 12, "Proud", 9, 1);
    iconTextOver(x + 47, y + 28, "[A]", 9, 1);
    iconTextUnderCopy(x + 28, y + 48, onOff(document.showAxisLabels), 4, 12);
}

void drawShowTitleIcon(Coord x, Coord y) {
    iconTextOver(x + 32, y + 12, "Nadpis", 6, 0);
    iconLine(x + 8, y + 20, x + 56, y + 20, 7);
    iconLine(x + 14, y + 24, x + 50, y + 24, 7);
    iconTextUnderCopy(x + 32, y + 48, onOff(document.showTitle), 4, 12, 2);
}

void drawTicksIcon(Coord x, Coord y) {
    iconLine(x + 15, y + 4, x + 15, y + 24, 15);
    iconLine(x + 8, y + 24, x + 58, y + 24, 15);
    iconArrowUp(x + 15, y + 4, 15);
    iconArrowRight(x + 58, y + 24, 15);
    // The ticks are cut into the white axes in colour 0. This has to follow the arrowheads, which
    // set the colour to 15.
    setcolor(0);
    for (Coord column = 19; column <= 55; column += 4) {
        // Every 16 pixels from the axis at column 15 a tick is longer: columns 31 and 47 reach 3
        // pixels to each side, the other eight reach 1.
        const Coord reach = (column - 15) % 16 == 0 ? 3 : 1;
        line(x + column, y + 24 - reach, x + column, y + 24 + reach);
    }
    line(x + 12, y + 16, x + 18, y + 16);
    line(x + 13, y + 12, x + 17, y + 12);
    line(x + 13, y + 8, x + 17, y + 8);
    iconText(x + 32, y + 32, "0 1 2", 15);
    iconTextUnderCopy(x + 28, y + 48, onOff(document.showTicks), 4, 12);
}

// The shaft goes first and the head second, 4 pixels higher, so the head stays whole where the two
// characters overlap.
void drawArrowMark(Coord x, Coord y) {
    iconTextUnderCopy(x, y + 4, "|", 4, 12);
    iconTextUnderCopy(x, y, "^", 4, 12);
}

// Two small crosses show the choices: the left one has its "0" right of the vertical axis, the
// right one has it on the left. The arrow mark is drawn under the cross that matches numbersRight,
// where only 1 selects the left cross.
void drawNumberSideIcon(Coord x, Coord y) {
    iconLine(x + 12, y + 4, x + 12, y + 24, 15);
    iconLine(x + 4, y + 14, x + 24, y + 14, 15);
    iconText(x + 17, y + 20, "0", 15);
    iconLine(x + 38, y + 20, x + 38, y + 40, 15);
    iconLine(x + 26, y + 30, x + 58, y + 30, 15);
    iconText(x + 33, y + 36, "0", 15);
    if (document.numbersRight == 1)
        drawArrowMark(x + 12, y + 40);
    else
        drawArrowMark(x + 42, y + 45);
}

void drawPointValuesIcon(Coord x, Coord y) {
    iconLine(x + 10, y + 6, x + 10, y + 54, 15);
    iconLine(x + 10, y + 54, x + 58, y + 54, 15);
    iconArrowUp(x + 10, y + 6, 15);
    iconArrowRight(x + 58, y + 54, 15);
    // lineto draws in the current style, so the thickness is set here by hand and put back to 1
    // after the curve.
    setlinestyle(0, 0, 3);
    setcolor(2);
    moveto(x + 15, y + 48);
    lineto(x + 32, y + 24);
    lineto(x + 55, y + 42);
    setlinestyle(0, 0, 1);
    // The "2" above the peak is always drawn in colour 0; when the values are on, the coloured
    // pair is drawn over it at the same place.
    iconText(x + 32, y + 14, "2", 0);
    if (document.showPointValues == 1) iconTextUnderCopy(x + 32, y + 14, "2", 4, 12);
}

}  // namespace

// Slots 1 to 9 draw a picture and then share the label code at the end. Slots 0 and 10 return
// early because their helpers draw their own label, and an unknown slot returns before it can
// index the table. A new slot therefore needs both a case and a label at the same index.
void drawAxisIconPicture(Coord x, Coord y, int slot) {
    const auto x16 = static_cast<std::int16_t>(x), y16 = static_cast<std::int16_t>(y);
    switch (slot) {
        case 0: drawBackIcon(x16, y16); return;
        case 1: drawXPositionIcon(x, y); break;
        case 2: drawYPositionIcon(x, y); break;
        case 3: drawShowXAxisIcon(x, y); break;
        case 4: drawShowYAxisIcon(x, y); break;
        case 5: drawAxisLabelsIcon(x, y); break;
        case 6: drawShowTitleIcon(x, y); break;
        case 7: drawTicksIcon(x, y); break;
        case 8: drawNumberSideIcon(x, y); break;
        case 9: drawPointValuesIcon(x, y); break;
        case 10: drawStandardIcon(x16, y16); return;
        default: return;
    }
    // clang-format off
    static constexpr std::string_view labels[] = {
        "",      "Pozice X", "Pozice Y", "Osa X",    "Osa Y",  "Popisy os",
        "Nadpis", "Dilky",   "Umisteni", "Hodnoty",
    };
    // clang-format on
    drawIconLabel(x, y, labels[slot]);
}
