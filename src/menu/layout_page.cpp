#include "menu/layout_page.h"

#include <cmath>
#include <cstdint>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/setting_cycles.h"
#include "entry/number_adjusters.h"
#include "entry/text_field_editor.h"
#include "menu/curve_page.h"
#include "menu/help.h"
#include "menu/menu_engine.h"
#include "platform/graphics/keyboard.h"

namespace {

constexpr int openingSlot = 3;  // "Data" on the document page
constexpr std::uint8_t layoutIconCount = 24;

// An upper bound worked out from the axis position, passed as the adjuster's 16-bit
// unsigned bound: the room is taken modulo 65536, as the bound parameter holds it. A
// position a file put off the screen therefore gives a large bound, not a crossed one:
// the Y axis at column -5 allows "Sirka X-" up to 65531, and merely highlighting the
// icon leaves the spacing as it is.
std::uint16_t roomBound(int room) { return static_cast<std::uint16_t>(room); }

// R(spacing / 2): the nearest integer, an exact half going to the even neighbour.
std::uint16_t tickBound(std::uint16_t spacing) {
    const long double half = std::nearbyint(static_cast<long double>(spacing) / 2.0L);
    return static_cast<std::uint16_t>(half);  // 0..32768
}

// The slots whose adjusters the wheel turns.
constexpr std::uint32_t numberSlots = slotBits({1, 2, 3, 4, 5, 6, 7, 8, 18, 19, 20, 21});

// Every key reaches the adjuster of the highlighted slot, navigation keys included.
void adjustHighlighted(unsigned char key) {
    DocumentState& d = document;
    switch (menu.selected) {
        case 1: adjustWord(d.xPlusSpacing, 2, roomBound(639 - d.yAxisX), key); break;
        case 2: adjustWord(d.xMinusSpacing, 2, roomBound(d.yAxisX), key); break;
        case 3: adjustWord(d.yPlusSpacing, 2, roomBound(d.xAxisY), key); break;
        case 4: adjustWord(d.yMinusSpacing, 2, roomBound(479 - d.xAxisY), key); break;
        case 5: adjustWord(d.xPlusStep, 1, 100, key); break;
        case 6: adjustWord(d.xMinusStep, 1, 100, key); break;
        case 7: adjustWord(d.yPlusStep, 1, 100, key); break;
        case 8: adjustWord(d.yMinusStep, 1, 100, key); break;
        case 18: adjustWord(d.xPlusTicks, 1, tickBound(d.xPlusSpacing), key); break;
        case 19: adjustWord(d.xMinusTicks, 1, tickBound(d.xMinusSpacing), key); break;
        case 20: adjustWord(d.yPlusTicks, 1, tickBound(d.yPlusSpacing), key); break;
        case 21: adjustWord(d.yMinusTicks, 1, tickBound(d.yMinusSpacing), key); break;
        default: break;
    }
}

void actOnEnter() {
    DocumentState& d = document;
    switch (menu.selected) {
        case 9: toggle(d.xMinusNegative); break;
        case 10: toggle(d.yMinusNegative); break;
        case 11: d.titleAlign = cycledAt(d.titleAlign, 3, 0); break;
        case 12: editTextField(d.chartTitle); break;
        case 13: toggle(d.yLegendHorizontal); break;
        case 14: editTextField(d.legendXPlus); break;
        case 15: editTextField(d.legendXMinus); break;
        case 16: editTextField(d.legendYPlus); break;
        case 17: editTextField(d.legendYMinus); break;
        case 22: resetLayoutDefaults(); break;
        default: break;  // slot 23 opens the curve page at the start of the next pass
    }
}

}  // namespace

void runLayoutPage() {
    if (!enteredOnSlot(openingSlot)) return;
    enterPage();
    for (;;) {
        runCurvePage();
        serveHelpKey();
        runPageMenu(MenuPage::LayoutPage, layoutIconCount, numberSlots);
        adjustHighlighted(menu.lastKey);
        if (leftThroughBack()) return;
        if (UpCase(menu.lastKey) == keyEnter) actOnEnter();
    }
}
