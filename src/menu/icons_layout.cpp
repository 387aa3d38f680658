// Pictures of the layout page: spacings, steps, tick divisions, title and legends.

#include <string>
#include <string_view>

#include "core/menu_state.h"
#include "menu/icon_drawing.h"
#include "menu/icon_pictures.h"

namespace {

// Paints the face of one icon of the layout page, chosen by the slot number in menu.paintIndex.
// The entry function at the end picks a helper for the slot, and the helper draws axes, ticks,
// letters or lines inside the cell whose top left corner is x, y. Current settings are read from
// the global document, and nothing is written back to it. A picture must not read state beyond the
// page, slot, highlight, document, screen and drawing settings: the menu engine puts a stored pass
// back when these match, so anything else would go stale.
std::string withMinus(bool minus, const std::string& digits) {
    std::string text(minus ? 1 : 0, '-');
    text.append(digits);
    return text;
}

// Centre offset that keeps one edge of a centred text in place as it grows: four
// pixels for every character beyond the first.
Coord growth(const std::string& text) {
    // An empty or one-character text gets 0, which also keeps the unsigned size() - 1 from
    // wrapping. "100" gives 8 and "-100" gives 12.
    return text.size() > 1 ? 4 * static_cast<Coord>(text.size() - 1) : 0;
}

// Each axis takes the one coordinate that differs between pictures. Along its length it runs from
// 6 to 58, inside the face that paintIcon fills from 2 to 62.
void axes(Coord verticalColumn, Coord horizontalRow, Coord x, Coord y) {
    iconLine(verticalColumn, y + 6, verticalColumn, y + 58, 15);
    iconLine(x + 6, horizontalRow, x + 58, horizontalRow, 15);
}

// Ticks along a horizontal axis every 6 pixels from start in direction (+1 or -1),
// alternately black and yellow, the yellow ones longer.
void horizontalTicks(Coord start, Coord row, Coord direction, int count) {
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 leaves the crossing of the axes without a tick. Eight ticks span 48
        // pixels, so from x + 8 the last one lands on x + 56, just inside the axis end at x + 58.
        const Coord column = start + direction * 6 * i;
        const bool major = i % 2 == 0;
        iconLine(column, row - (major ? 4 : 2), column, row + (major ? 4 : 2), major ? 14 : 0);
    }
}

// The same pattern along a column. Rows grow downwards, so direction -1 climbs from start.
void verticalTicks(Coord column, Coord start, Coord direction, int count) {
    for (int i = 1; i <= count; ++i) {
        const Coord row = start + direction * 6 * i;
        const bool major = i % 2 == 0;
        iconLine(column - (major ? 4 : 2), row, column + (major ? 4 : 2), row, major ? 14 : 0);
    }
}

// The eight ticks stay 6 pixels apart whatever the setting is; the document's value shows in the
// number alone. The crossing is pushed away from the half axis being set, to give that half the
// room. The default branch is slot 4, as the caller passes 1 to 4.
void drawSpacingIcon(Coord x, Coord y, int slot) {
    switch (slot) {
        case 1:
            axes(x + 8, y + 36, x, y);
            horizontalTicks(x + 8, y + 36, 1, 8);
            iconText(x + 32, y + 56, strippedDigits(document.xPlusSpacing), 10);
            break;
        case 2:
            axes(x + 56, y + 36, x, y);
            horizontalTicks(x + 56, y + 36, -1, 8);
            iconText(x + 32, y + 56, strippedDigits(document.xMinusSpacing), 10);
            break;
        case 3:
            axes(x + 24, y + 56, x, y);
            verticalTicks(x + 24, y + 56, -1, 8);
            iconText(x + 48, y + 35, strippedDigits(document.yPlusSpacing), 10);
            break;
        default:
            axes(x + 36, y + 8, x, y);
            verticalTicks(x + 36, y + 8, 1, 8);
            iconText(x + 15, y + 35, strippedDigits(document.yMinusSpacing), 10);
            break;
    }
}

// The horizontal axis stays at y + 32, while the caller may move the vertical one sideways to make
// room for a number beside it.
void centredAxes(Coord x, Coord y, Coord column) {
    axes(column, y + 32, x, y);
    iconArrowUp(column, y + 6, 15);
    iconArrowRight(x + 58, y + 32, 15);
}

void drawStepIcon(Coord x, Coord y, int slot) {
    switch (slot) {
        case 5: {
            centredAxes(x, y, x + 32);
            iconLine(x + 48, y + 28, x + 48, y + 36, 15);
            iconText(x + 48, y + 42, strippedDigits(document.xPlusStep), 11);
            break;
        }
        case 6: {
            centredAxes(x, y, x + 32);
            iconLine(x + 16, y + 28, x + 16, y + 36, 15);
            // The sign is stored apart from the step, so it is joined on here for display; a flag
            // other than 1 shows no minus.
            const std::string text =
                withMinus(document.xMinusNegative == 1, strippedDigits(document.xMinusStep));
            // Grows to the right so that "-100" stays on the face.
            iconText(x + 16 + growth(text), y + 42, text, 11);
            break;
        }
        case 7: {
            centredAxes(x, y, x + 32);
            iconLine(x + 28, y + 16, x + 36, y + 16, 15);
            const std::string text = strippedDigits(document.yPlusStep);
            // The left edge stays at x + 36, where the step mark ends, so longer numbers grow away
            // from the axis: "100" is centred on x + 48.
            iconText(x + 40 + growth(text), y + 16, text, 11);
            break;
        }
        default: {
            // The axis sits 6 pixels right of the middle because the number lies to its left and
            // grows that way.
            centredAxes(x, y, x + 38);
            iconLine(x + 34, y + 48, x + 42, y + 48, 15);
            const std::string digits = strippedDigits(document.yMinusStep);
            const bool minus = document.yMinusNegative == 1;
            const std::string text = withMinus(minus, digits);
            // Subtracting the growth holds the right edge at x + 34, where the step mark begins.
            // The minus counts as one more character: "-100" gives 30 - 8 - 4 = 18, so it covers x
            // + 2 to x + 34.
            iconText(x + 30 - growth(digits) - (minus ? 4 : 0), y + 48, text, 11);
            break;
        }
    }
}

void drawNegativeXIcon(Coord x, Coord y) {
    iconLine(x + 6, y + 46, x + 58, y + 46, 15);
    iconArrowRight(x + 58, y + 46, 15);
    iconText(x + 54, y + 54, "x", 15);
    iconLine(x + 16, y + 44, x + 16, y + 48, 15);
    if (document.xMinusNegative == 1)
        iconText(x + 32, y + 22, "ANO", 14, 2);
    else
        iconText(x + 22, y + 32, "NE", 14, 2);
}

void drawNegativeYIcon(Coord x, Coord y) {
    iconLine(x + 55, y + 6, x + 55, y + 58, 15);
    iconArrowUp(x + 55, y + 6, 15);
    iconText(x + 48, y + 8, "y", 15);
    iconLine(x + 53, y + 50, x + 57, y + 50, 15);
    if (document.yMinusNegative == 1)
        iconText(x + 27, y + 32, "ANO", 14, 2);
    else
        iconText(x + 32, y + 22, "NE", 14, 2);
}

void drawTitleAlignIcon(Coord x, Coord y) {
    iconLine(x + 8, y + 8, x + 56, y + 8, 15);
    static constexpr Coord lengths[3] = {32, 22, 40};
    for (int i = 0; i < 3; ++i) {
        const Coord length = lengths[i];
        Coord left = x + 8;  // left, and anything a file may bring beyond 0..2
        // Half the length is taken off the middle: the lengths 32, 22 and 40 start at x + 16, x +
        // 21 and x + 12. Right alignment instead ends all three at x + 56.
        if (document.titleAlign == 1) left = x + 32 - length / 2;
        if (document.titleAlign == 2) left = x + 56 - length;
        iconLine(left, y + 14 + 6 * i, left + length, y + 14 + 6 * i, 15);
    }
    iconTextOver(x + 32, y + 44, "Graf", 4, 12);
    setcolor(7);
    line(x + 12, y + 52, x + 52, y + 52);
}

void drawChartTitleIcon(Coord x, Coord y) {
    for (Coord row = 36; row <= 56; row += 5) {
        // Steps of 5 from 36 land exactly on 56, so this test finds the last line and shortens it
        // like the end of a paragraph. A changed start or step must still hit 56.
        const Coord right = row == 56 ? 38 : 56;
        iconLine(x + 8, y + row, x + right, y + row, 7);
    }
    iconTextOver(x + 32, y + 18, "MN", 14, 0, 2);
}

void drawLegendDirectionIcon(Coord x, Coord y) {
    iconLine(x + 12, y + 6, x + 12, y + 38, 15);
    iconLine(x + 8, y + 36, x + 58, y + 36, 15);
    iconArrowUp(x + 12, y + 6, 15);
    iconArrowRight(x + 58, y + 36, 15);
    if (document.yLegendHorizontal == 1) {
        iconTextOver(x + 32, y + 20, "y", 15, 7, 2);
        iconText(x + 32, y + 48, "HORIZ", 3);
    } else {
        // The upright letter is drawn directly, first in grey one pixel right and down, then in
        // white on top. The text style lasts until it is changed, so it is set back to horizontal,
        // size 1, before the caption.
        settextstyle(0, VERT_DIR, 2);
        setcolor(7);
        outtextxy(x + 33, y + 21, "y");
        setcolor(15);
        outtextxy(x + 32, y + 20, "y");
        settextstyle(0, HORIZ_DIR, 1);
        iconText(x + 32, y + 48, "VERT", 3);
    }
}

// letters must hold three characters, one for each colour; substr throws if the start position
// lies past the end of the text.
void drawLegendIcon(Coord x, Coord y, std::string_view letters, const int (&colours)[3]) {
    for (int i = 0; i < 3; ++i) {
        const Coord centre = x + 16 + 16 * i;
        iconTextOver(centre, y + 18, letters.substr(static_cast<std::size_t>(i), 1), colours[i], 0,
                     2);
    }
    static constexpr Coord ends[4] = {56, 48, 56, 36};
    for (int i = 0; i < 4; ++i) iconLine(x + 8, y + 34 + 7 * i, x + ends[i], y + 34 + 7 * i, 15);
}

// As with the spacings, the nine marks are fixed and the document supplies just the number. Marks
// lie 4 pixels apart on one side of the axis, and the fourth and eighth are longer. The default
// branch is slot 21.
void drawTickCountIcon(Coord x, Coord y, int slot) {
    const auto count = [](std::uint16_t ticks) { return strippedDigits(ticks) + "x"; };
    setcolor(15);
    switch (slot) {
        case 18:
            axes(x + 20, y + 32, x, y);
            for (Coord i = 1; i <= 9; ++i) {
                const Coord reach = i % 4 == 0 ? 4 : 2;
                iconLine(x + 20 + 4 * i, y + 32 - reach, x + 20 + 4 * i, y + 32, 14);
            }
            iconText(x + 40, y + 48, count(document.xPlusTicks), 2);
            break;
        case 19:
            axes(x + 44, y + 32, x, y);
            for (Coord i = 1; i <= 9; ++i) {
                const Coord reach = i % 4 == 0 ? 4 : 2;
                iconLine(x + 44 - 4 * i, y + 32 - reach, x + 44 - 4 * i, y + 32, 14);
            }
            iconText(x + 24, y + 48, count(document.xMinusTicks), 2);
            break;
        case 20:
            axes(x + 20, y + 44, x, y);
            for (Coord i = 1; i <= 9; ++i) {
                const Coord reach = i % 4 == 0 ? 4 : 2;
                iconLine(x + 20, y + 44 - 4 * i, x + 20 + reach, y + 44 - 4 * i, 14);
            }
            iconText(x + 38, y + 24, count(document.yPlusTicks), 2);
            break;
        default:
            axes(x + 44, y + 16, x, y);
            for (Coord i = 1; i <= 9; ++i) {
                const Coord reach = i % 4 == 0 ? 4 : 2;
                iconLine(x + 44, y + 16 + 4 * i, x + 44 + reach, y + 16 + 4 * i, 14);
            }
            iconText(x + 26, y + 40, count(document.yMinusTicks), 2);
            break;
    }
}

void drawCurvePageIcon(Coord x, Coord y) {
    iconBox(x + 4, y + 4, x + 60, y + 60, 7, 15);
    static constexpr std::string_view rows[5] = {"012345", "6789AB", "CDEFHB", "OD/*-+", "><:?()"};
    for (int i = 0; i < 5; ++i) iconTextOver(x + 32, y + 12 + 10 * i, rows[i], 10, 1);
}

}  // namespace

// Slot numbers here must agree with those that adjustHighlighted and actOnEnter use in the layout
// page, or an icon would show one setting and change another.
void drawLayoutIconPicture(std::int16_t x16, std::int16_t y16) {
    if (menu.page != MenuPage::LayoutPage) return;
    const Coord x = x16, y = y16;
    // paintNextIcon moves paintIndex on after each icon, so during painting this is the slot being
    // drawn, not the highlighted one.
    const int slot = menu.paintIndex;
    // The colours run from 1 to 13 but skip 8, which paintIcon uses for the face, so a letter in
    // it would blend into the background.
    static constexpr int abc[3] = {1, 2, 3}, def[3] = {4, 5, 6}, ghi[3] = {7, 9, 10},
                         jkl[3] = {11, 12, 13};
    switch (slot) {
        case 0: drawBackIcon(x16, y16); return;
        case 1:
        case 2:
        case 3:
        case 4: drawSpacingIcon(x, y, slot); break;
        case 5:
        case 6:
        case 7:
        case 8: drawStepIcon(x, y, slot); break;
        case 9: drawNegativeXIcon(x, y); break;
        case 10: drawNegativeYIcon(x, y); break;
        case 11: drawTitleAlignIcon(x, y); break;
        case 12: drawChartTitleIcon(x, y); break;
        case 13: drawLegendDirectionIcon(x, y); break;
        case 14: drawLegendIcon(x, y, "ABC", abc); break;
        case 15: drawLegendIcon(x, y, "DEF", def); break;
        case 16: drawLegendIcon(x, y, "GHI", ghi); break;
        case 17: drawLegendIcon(x, y, "JKL", jkl); break;
        case 18:
        case 19:
        case 20:
        case 21: drawTickCountIcon(x, y, slot); break;
        // Like slot 0, this returns before the shared finish and caption below; the empty entries
        // in labels keep the later captions at their slot numbers.
        case 22: drawStandardIcon(x16, y16); return;
        case 23: drawCurvePageIcon(x, y); break;
        // Leaving here also keeps a slot outside 0 to 23 from indexing past the end of labels. A
        // new slot needs a case, a caption and a higher layoutIconCount.
        default: return;
    }
    // clang-format off
    static constexpr std::string_view labels[24] = {
        "",           "Sirka X+",   "Sirka X-",   "Sirka Y+",   "Sirka Y-",    "Hodnoty X+",
        "Hodnoty X-", "Hodnoty Y+", "Hodnoty Y-", "Zaporna X-", "Zaporna Y-",  "Nadpis",
        "Nazev grafu", "Nazev Y",   "Legenda +X", "Legenda -X", "Legenda +Y",  "Legenda -Y",
        "Dilky Xk",   "Dilky Xz",   "Dilky Yk",   "Dilky Yz",   "",            "DATA",
    };
    // clang-format on
    finishIconPicture();
    drawIconLabel(x, y, labels[slot]);
}
