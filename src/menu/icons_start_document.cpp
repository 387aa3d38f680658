// Pictures of the start page (new, open, end) and of the document page.

#include <cmath>

#include "menu/icon_drawing.h"

namespace {

// A sheet of paper with a folded top right corner and a black edge.
void drawSheet(Coord left, Coord top, Coord right, Coord bottom, int paper) {
    const Coord fold = 8;
    iconFill(left, top, right, bottom, paper);
    setcolor(8);  // the cut corner shows the face again
    for (Coord row = 0; row < fold; ++row)
        line(right - fold + row + 1, top + row, right, top + row);
    setcolor(0);
    line(left, top, right - fold, top);
    line(right - fold, top, right, top + fold);
    line(right, top + fold, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
    line(right - fold, top, right - fold, top + fold);
    line(right - fold, top + fold, right, top + fold);
}

void drawNewIcon(Coord x, Coord y) {
    drawSheet(x + 16, y + 8, x + 48, y + 56, 7);
    setcolor(15);
    line(x + 20, y + 22, x + 43, y + 22);
    line(x + 20, y + 30, x + 43, y + 30);
    line(x + 20, y + 38, x + 43, y + 38);
    line(x + 20, y + 46, x + 34, y + 46);
}

void drawOpenIcon(Coord x, Coord y) {
    iconDisc(x + 40, y + 24, 18, 6, 6);
    drawSheet(x + 8, y + 12, x + 34, y + 46, 7);
    drawSheet(x + 16, y + 20, x + 42, y + 56, 7);
    setcolor(15);
    line(x + 20, y + 32, x + 37, y + 32);
    line(x + 20, y + 38, x + 37, y + 38);
    line(x + 20, y + 44, x + 37, y + 44);
    line(x + 20, y + 50, x + 31, y + 50);
    // Yellow strokes fly out of the opened sheets.
    iconLine(x + 47, y + 40, x + 57, y + 35, 14);
    iconLine(x + 47, y + 46, x + 58, y + 46, 14);
    iconLine(x + 47, y + 52, x + 57, y + 57, 14);
}

void drawEndIcon(Coord x, Coord y) {
    iconBox(x + 8, y + 8, x + 56, y + 56, 4, 6);
    iconFrame(x + 9, y + 9, x + 55, y + 55, 6);
    iconDisc(x + 32, y + 32, 18, 14, 14);
    iconText(x + 32, y + 32, "!", 4, 3);
}

void drawSaveIcon(Coord x, Coord y) {
    // Body with the cut top right corner of a floppy disk.
    iconFill(x + 10, y + 8, x + 54, y + 56, 9);
    setcolor(8);
    for (Coord row = 0; row < 5; ++row) line(x + 50 + row, y + 8 + row, x + 54, y + 8 + row);
    setcolor(0);
    line(x + 10, y + 8, x + 49, y + 8);
    line(x + 49, y + 8, x + 54, y + 13);
    line(x + 54, y + 13, x + 54, y + 56);
    line(x + 54, y + 56, x + 10, y + 56);
    line(x + 10, y + 56, x + 10, y + 8);
    // Grey shutter with its window.
    iconBox(x + 20, y + 8, x + 44, y + 22, 7, 0);
    iconFill(x + 35, y + 11, x + 40, y + 19, 0);
    // Label, hatched in red.
    iconBox(x + 16, y + 30, x + 48, y + 52, 15, 0);
    iconHatch(x + 17, y + 31, x + 47, y + 51, 4, 4);
    // Write-protect hole.
    iconFill(x + 12, y + 51, x + 14, y + 54, 0);
}

void drawColoursIcon(Coord x, Coord y) {
    for (Coord i = 0; i < 7; ++i) {
        const Coord left = x + 9 + 6 * i;
        iconFill(left, y + 36, left + 3, y + 56, static_cast<int>(i + 1));
    }
    // The brush: handle, ferrule and bristles, all in greys.
    iconLine(x + 57, y + 5, x + 41, y + 21, 7, 3);
    iconLine(x + 58, y + 6, x + 42, y + 22, 0);
    iconLine(x + 41, y + 21, x + 36, y + 26, 15, 3);
    iconLine(x + 36, y + 26, x + 30, y + 32, 7, 3);
    iconLine(x + 31, y + 29, x + 27, y + 33, 7);
    iconLine(x + 33, y + 31, x + 29, y + 35, 7);
    putpixel(x + 27, y + 34, 7);
}

void drawDataIcon(Coord x, Coord y) {
    // Four dotted waves of different phase and height. Every dot's exact height lies at
    // least 4e-4 from a half, so the double sine rounds to the rows of any closer one, at
    // a fraction of the cost of the long double sine's argument reduction.
    const int colours[4] = {12, 4, 9, 1};
    for (int wave = 0; wave < 4; ++wave) {
        for (Coord column = 12; column <= 58; column += 2) {
            const double angle = static_cast<double>(column - 12) * 0.16 + wave * 0.8;
            const double height = 9.0 - wave * 1.5;
            const Coord row = 30 + roundToEven(height * std::sin(angle));
            putpixel(x + column, y + row, colours[wave]);
        }
    }
    iconLine(x + 10, y + 6, x + 10, y + 48, 15);
    iconLine(x + 8, y + 46, x + 58, y + 46, 15);
    iconArrowUp(x + 10, y + 6, 15);
    iconArrowRight(x + 58, y + 46, 15);
    iconTextOver(x + 26, y + 9, "001", 15, 7);
    iconTextOver(x + 46, y + 55, "010", 15, 7);
}

void drawLookIcon(Coord x, Coord y) {
    // Raised grey frame: light on the top and left, dark on the bottom and right.
    iconFill(x + 6, y + 6, x + 58, y + 58, 7);
    for (Coord i = 0; i < 2; ++i) {
        setcolor(15);
        line(x + 6 + i, y + 6 + i, x + 58 - i, y + 6 + i);
        line(x + 6 + i, y + 6 + i, x + 6 + i, y + 58 - i);
        setcolor(0);
        line(x + 58 - i, y + 6 + i, x + 58 - i, y + 58 - i);
        line(x + 6 + i, y + 58 - i, x + 58 - i, y + 58 - i);
    }
    // The sunken square inside it, hatched in green.
    iconFill(x + 14, y + 14, x + 50, y + 50, 0);
    iconHatch(x + 15, y + 15, x + 49, y + 49, 4, 2);
    setcolor(0);
    line(x + 13, y + 13, x + 51, y + 13);
    line(x + 13, y + 13, x + 13, y + 51);
    setcolor(15);
    line(x + 51, y + 13, x + 51, y + 51);
    line(x + 13, y + 51, x + 51, y + 51);
    iconFill(x + 19, y + 27, x + 45, y + 37, 0);
    iconText(x + 32, y + 32, "ABC", 10);
}

void drawCreateIcon(Coord x, Coord y) {
    setcolor(4);
    for (Coord i = 0; i <= 6; ++i) {
        line(x + 6 + 8 * i, y + 10, x + 6 + 8 * i, y + 58);
        line(x + 6, y + 10 + 8 * i, x + 54, y + 10 + 8 * i);
    }
    iconLine(x + 14, y + 10, x + 14, y + 58, 2);
    iconLine(x + 6, y + 42, x + 54, y + 42, 2);
    for (Coord column = 16; column <= 54; column += 2) {
        const Coord t = column - 14;
        putpixel(x + column, y + 42 - t * t / 50, 10);
        const double wave = 8.0 * std::sin(static_cast<double>(t) * 0.2);  // as the waves above
        putpixel(x + column, y + 30 + roundToEven(wave), 15);
    }
    // The pencil lies across the top right corner, its point on the paper.
    iconLine(x + 58, y + 6, x + 42, y + 22, 14, 3);
    iconLine(x + 59, y + 8, x + 44, y + 23, 6);
    iconLine(x + 42, y + 22, x + 38, y + 26, 6, 3);
    iconLine(x + 38, y + 26, x + 36, y + 28, 0, 1);
    putpixel(x + 35, y + 29, 0);
}

}  // namespace

void drawStartIconPicture(Coord x, Coord y, int slot) {
    switch (slot) {
        case 0:
            drawNewIcon(x, y);
            drawIconLabel(x, y, "Novy");
            break;
        case 1:
            drawOpenIcon(x, y);
            drawIconLabel(x, y, "Otevrit");
            break;
        case 2:
            drawEndIcon(x, y);
            drawIconLabel(x, y, "Konec");
            break;
        default: break;
    }
}

void drawDocumentIconPicture(Coord x, Coord y, int slot) {
    const auto x16 = static_cast<std::int16_t>(x), y16 = static_cast<std::int16_t>(y);
    switch (slot) {
        case 0: drawBackIcon(x16, y16); break;
        case 1:
            drawSaveIcon(x, y);
            drawIconLabel(x, y, "Ulozit");
            break;
        case 2:
            drawColoursIcon(x, y);
            drawIconLabel(x, y, "Barvy");
            break;
        case 3:
            drawDataIcon(x, y);
            drawIconLabel(x, y, "Data");
            break;
        case 4:
            drawLookIcon(x, y);
            drawIconLabel(x, y, "Vzhled");
            break;
        case 5:
            drawCreateIcon(x, y);
            drawIconLabel(x, y, "Vytvorit");
            break;
        default: break;
    }
}
