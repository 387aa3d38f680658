// Pictures of the curve page. Per-curve values are those of the curve the page shows.

#include <string>
#include <string_view>

#include "core/number_text.h"
#include "menu/icon_drawing.h"

namespace {

// Larger text for short numbers: 1 to 99 size 3, 100 to 999 size 2, anything else 1.
int numberSize(std::int32_t value) {
    // Characters are 8 pixels wide per size step, so two digits at size 3 and three digits at size
    // 2 both take 48 pixels. Three digits at size 3 would need 72, more than the picture has.
    if (value >= 1 && value <= 99) return 3;
    if (value >= 100 && value <= 999) return 2;
    return 1;
}

void drawPlotModeIcon(Coord x, Coord y) {
    if (document.plotAsPoints == 1) {
        // Thirteen blocks of 2 by 2 pixels climb from the lower left to the upper right, along the
        // diagonal that the line version draws.
        for (Coord step = 0; step <= 48; step += 4) {
            iconFill(x + 8 + step, y + 55 - step, x + 9 + step, y + 56 - step, 1);
        }
    } else {
        // The darker line goes first, one pixel right and down, and shows as the shadow of the
        // brighter one.
        iconLine(x + 9, y + 57, x + 57, y + 9, 1);
        iconLine(x + 8, y + 56, x + 56, y + 8, 9);
    }
    // The word comes last so that it stays readable over the points or the line. Only 1 means
    // points, here as in the test above.
    iconText(x + 32, y + 32, document.plotAsPoints == 1 ? "bodove" : "carove", 14);
}

void drawStartIcon(Coord x, Coord y, const CurveSettings& curve) {
    // Only 1 selects the origin; any other value shows "X,Y".
    if (curve.startAtOrigin == 1)
        iconTextUnderCopy(x + 32, y + 32, "0,0", 4, 12, 2);
    else
        iconTextUnderCopy(x + 32, y + 32, "X,Y", 1, 9, 2);
}

// For the circle and the square the copy in 10 is drawn first, one pixel right and down, and the
// one in 2 covers most of it.
void drawMarkerKindIcon(Coord x, Coord y, const CurveSettings& curve) {
    switch (curve.markerKind) {
        case 0: iconTextUnderCopy(x + 32, y + 32, "X", 4, 12, 3); break;
        case 1:
            setcolor(10);
            circle(x + 33, y + 33, 20);
            setcolor(2);
            circle(x + 32, y + 32, 20);
            break;
        case 2:
            iconFill(x + 13, y + 13, x + 53, y + 53, 10);
            iconFill(x + 12, y + 12, x + 52, y + 52, 2);
            break;
        default: break;  // a kind a file brought that marks nothing
    }
}

void drawMarkerSizeIcon(Coord x, Coord y, const CurveSettings& curve) {
    // Three growing marks along the bottom hint at what the number means.
    setcolor(10);
    // The centres rise as the radii grow, so the three circles stand on nearly the same row: 54,
    // 54 and 55.
    circle(x + 14, y + 52, 2);
    circle(x + 28, y + 50, 4);
    circle(x + 46, y + 48, 7);
    // strippedDigits gives at most three digits, which at size 2 take 48 pixels.
    iconTextOver(x + 32, y + 24, strippedDigits(curve.markerSize), 14, 0, 2);
}

void drawFillIcon(Coord x, Coord y, const CurveSettings& curve) {
    // The shorter word gets the larger size, so both come out 48 pixels wide.
    if (curve.fillMarker == 1)
        iconTextOver(x + 32, y + 32, "ANO", 11, 3, 2);
    else
        iconTextOver(x + 32, y + 32, "NE", 11, 3, 3);
}

void drawLineStyleIcon(Coord x, Coord y, const CurveSettings& curve) {
    // Styles beyond 0..3 (only a file can bring them) are shown solid.
    const int style = curve.lineStyle <= 3 ? curve.lineStyle : 0;
    // iconLine would force the solid style, so the sample lines are drawn directly. The style is
    // put back to solid at the end, before other drawing can pick it up.
    setlinestyle(style, 0, 1);
    setcolor(6);
    for (Coord row = 12; row <= 52; row += 10) line(x + 8, y + row, x + 56, y + row);
    setcolor(1);
    line(x + 8, y + 56, x + 56, y + 8);
    setlinestyle(0, 0, 1);
}

void drawThicknessIcon(Coord x, Coord y, const CurveSettings& curve) {
    // iconLine accepts 1 or 3 here and returns to thickness 1 afterwards.
    iconLine(x + 8, y + 56, x + 56, y + 8, 13, curve.thickLine == 1 ? 3 : 1);
    iconText(x + 32, y + 32, curve.thickLine == 1 ? "tlusta" : "normal", 14);
}

void drawPrecisionIcon(Coord x, Coord y) {
    const std::int32_t precision = document.precision;
    // strippedDigits keeps only the last three digits and would turn 1000 into nothing, so values
    // outside 0 to 999 go through formatNumber in full. numberSize gives those size 1.
    const std::string text =
        precision >= 0 && precision < 1000 ? strippedDigits(precision) : formatNumber(precision);
    iconTextOver(x + 32, y + 32, text, 4, 1, numberSize(precision));
}

// The icon shows the drawing order by using it: the part drawn second lies on top. With
// curvesAfterAxes at 1 the graph covers the cross, otherwise the cross covers the graph.
void drawOrderIcon(Coord x, Coord y) {
    const auto cross = [x, y] {
        iconLine(x + 32, y + 6, x + 32, y + 58, 1, 3);
        iconLine(x + 6, y + 32, x + 58, y + 32, 1, 3);
    };
    const auto word = [x, y] {
        iconLine(x + 11, y + 53, x + 52, y + 16, 4, 3);
        iconLine(x + 10, y + 52, x + 51, y + 15, 12, 1);
        iconTextOver(x + 32, y + 24, "graf", 12, 4);
    };
    if (document.curvesAfterAxes == 1) {
        cross();
        word();
    } else {
        word();
        cross();
    }
}

// Slots 10 to 13 become index 0 to 3, in the order X-, X+, Y-, Y+ that all three tables share. The
// capital letter marks the bound being set: slot 12 gives index 2, "<-Y,+y>" and intervalYMinus.
// The caller must pass no other slot, as the index is not checked.
void drawIntervalIcon(Coord x, Coord y, const CurveSettings& curve, int slot) {
    static constexpr std::string_view tops[4] = {"<-X,+x>", "<-x,+X>", "<-x,+x>", "<-x,+x>"};
    static constexpr std::string_view bottoms[4] = {"<-y,+y>", "<-y,+y>", "<-Y,+y>", "<-y,+Y>"};
    const std::int32_t values[4] = {curve.intervalXMinus, curve.intervalXPlus, curve.intervalYMinus,
                                    curve.intervalYPlus};
    const auto index = static_cast<std::size_t>(slot - 10);
    iconTextOver(x + 32, y + 20, tops[index], 12, 4);
    iconTextOver(x + 32, y + 44, bottoms[index], 12, 4);
    iconTextOver(x + 32, y + 32, formatNumber(values[index]), 2, 10);
}

// Four copies moved one pixel diagonally form an outline in the complement colour, and the star in
// the real colour goes on top. Colour 6 gets edge 9; the two always differ, so the star stays
// visible whatever the line colour.
void drawLineColourIcon(Coord x, Coord y, const CurveSettings& curve) {
    const int colour = documentColour(curve.lineColour);
    const int edge = 15 - colour;
    iconText(x + 31, y + 31, "*", edge, 4);
    iconText(x + 33, y + 31, "*", edge, 4);
    iconText(x + 31, y + 33, "*", edge, 4);
    iconText(x + 33, y + 33, "*", edge, 4);
    iconText(x + 32, y + 32, "*", colour, 4);
}

void drawRatioIcon(Coord x, Coord y, const CurveSettings& curve) {
    iconTextOver(x + 32, y + 10, "M : 1", 15, 0);
    iconTextOver(x + 32, y + 54, "X and Y", 7, 0);
    // The size follows the value: 50 is drawn at size 3, 250 at size 2 and 1000 at size 1.
    iconTextOver(x + 32, y + 32, formatNumber(curve.scaleRatio), 0, 6,
                 numberSize(curve.scaleRatio));
}

void drawFormulaIcon(Coord x, Coord y) {
    // The boxes are filled, so they go from the outermost inwards; in the reverse order the large
    // one would wipe out the rest.
    iconBox(x + 4, y + 4, x + 60, y + 60, 7, 0);
    iconBox(x + 12, y + 10, x + 52, y + 44, 8, 15);
    iconFrame(x + 16, y + 14, x + 48, y + 40, 7);
    iconTextOver(x + 32, y + 27, "IN", 15, 7, 2);
    iconText(x + 32, y + 56, "Y=A+B", 0);
}

void drawTableIcon(Coord x, Coord y) {
    iconBox(x + 6, y + 4, x + 58, y + 60, 7, 15);
    setcolor(15);
    line(x + 32, y + 4, x + 32, y + 60);
    for (Coord row = 14; row <= 54; row += 8) line(x + 6, y + row, x + 58, y + row);
    iconText(x + 32, y + 9, "x   y", 0);
}

void drawInputIcon(Coord x, Coord y, const CurveSettings& curve) {
    iconFill(x + 8, y + 8, x + 56, y + 56, 1);
    // Only 1 stands for table input; any other value shows "<FCE>".
    iconTextUnderCopy(x + 32, y + 32, curve.tableInput == 1 ? "<TAB>" : "<FCE>", 4, 12);
}

void drawReadingIcon(Coord x, Coord y) {
    iconLine(x + 10, y + 6, x + 10, y + 50, 15);
    iconLine(x + 6, y + 48, x + 58, y + 48, 15);
    iconArrowUp(x + 10, y + 6, 15);
    iconArrowRight(x + 58, y + 48, 15);
    setlinestyle(0, 0, 3);
    setcolor(2);
    moveto(x + 14, y + 44);
    lineto(x + 24, y + 36);
    lineto(x + 36, y + 22);
    lineto(x + 54, y + 14);
    // Back to thin lines before the guides, which line draws in the current style.
    setlinestyle(0, 0, 1);
    setcolor(4);
    // The guides go up from the horizontal axis at x + 36 to the curve's third point and from
    // there left to the vertical axis, as a value is read off a chart.
    line(x + 36, y + 48, x + 36, y + 23);
    line(x + 36, y + 23, x + 10, y + 23);
    iconText(x + 36, y + 56, "1.2", 4);
}

}  // namespace

void drawCurveIconPicture(Coord x, Coord y, int slot) {
    const auto x16 = static_cast<std::int16_t>(x), y16 = static_cast<std::int16_t>(y);
    // Looked up once for all slots. If currentCurve is outside the array, say 12, the per-curve
    // pictures show curve 1 while slot 16 still prints 12.
    const CurveSettings& curve = shownCurve();
    switch (slot) {
        case 0: drawBackIcon(x16, y16); return;
        case 1: drawPlotModeIcon(x, y); break;
        case 2: drawStartIcon(x, y, curve); break;
        case 3: drawMarkerKindIcon(x, y, curve); break;
        case 4: drawMarkerSizeIcon(x, y, curve); break;
        case 5: drawFillIcon(x, y, curve); break;
        case 6: drawLineStyleIcon(x, y, curve); break;
        case 7: drawThicknessIcon(x, y, curve); break;
        case 8: drawPrecisionIcon(x, y); break;
        case 9: drawOrderIcon(x, y); break;
        case 10:
        case 11:
        case 12:
        case 13: drawIntervalIcon(x, y, curve, slot); break;
        case 14: drawLineColourIcon(x, y, curve); break;
        case 15:
            // The shared helper draws its own label, so this slot adds its mark and returns,
            // skipping the common ending.
            drawStandardIcon(x16, y16);
            drawGlobalMark(x16, y16);
            return;
        case 16:
            // With an offset of 1 and 0 the shadow falls only to the right, not below.
            iconTextOver(x + 32, y + 32, formatNumber(document.currentCurve), 15, 0, 2, 1, 0);
            break;
        case 17:
            iconTextOver(x + 32, y + 32, formatNumber(document.curveCount), 14, 0, 2, 1, 0);
            break;
        case 18: drawRatioIcon(x, y, curve); break;
        case 19: drawFormulaIcon(x, y); break;
        case 20: drawTableIcon(x, y); break;
        case 21: drawInputIcon(x, y, curve); break;
        case 22: drawReadingIcon(x, y); break;
        default: return;
    }
    // These three pictures read the document rather than the curve. The mark goes on after the
    // picture so that nothing covers it.
    if (slot == 1 || slot == 8 || slot == 9) drawGlobalMark(x16, y16);
    // clang-format off
    static constexpr std::string_view labels[23] = {
        "",            "Vykresleni", "Pocatek",    "Znaceni",     "Vel. znacky", "Vyplnit",
        "Typ cary",    "Tloustka",   "Presnost",   "Poradi",      "Interval X-", "Interval X+",
        "Interval Y-", "Interval Y+", "Barva cary", "",           "Aktualni",    "Max grafu",
        "Pomer",       "Funkce",     "Tabulka",    "Vstup dat",   "Odecitani",
    };
    // clang-format on
    finishIconPicture();
    // Only slots with a picture of their own get here, so the index stays within the 23 entries.
    // The empty entries for 0 and 15 just keep the later labels in step with their slots.
    drawIconLabel(x, y, labels[slot]);
}
