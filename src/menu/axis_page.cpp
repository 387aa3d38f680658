#include <algorithm>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/setting_cycles.h"
#include "menu/help.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"

namespace {

constexpr std::uint8_t axisIconCount = 11;
constexpr int lowestRow = 0, highestRow = 479;
constexpr int lowestColumn = 0, highestColumn = 639;
// The two positions, which "+ - * /" move.
constexpr std::uint32_t numberSlots = slotBits({1, 2});

void actOnEnter() {
    switch (menu.selected) {
        case 3: toggle(document.showXAxis); break;
        case 4: toggle(document.showYAxis); break;
        case 5: toggle(document.showAxisLabels); break;
        case 6: toggle(document.showTitle); break;
        case 7: toggle(document.showTicks); break;
        case 8: toggle(document.numbersRight); break;
        case 9: toggle(document.showPointValues); break;
        case 10: resetAxisDefaults(); break;
        default:  // the positions change only with the keys below
            break;
    }
}

// The keys move the highlighted position, then bound both positions on the side the
// key moves toward, whichever slot is highlighted. The sums are taken in int, so a
// position read from a file near the 16-bit limits is bounded instead of wrapping.
void applyPositionKey(unsigned char key) {
    int step = 0;
    switch (key) {
        case '+': step = 1; break;
        case '*': step = 30; break;
        case '-': step = -1; break;
        case '/': step = -30; break;
        case '5':
            if (menu.selected == 1) document.xAxisY = 240;
            if (menu.selected == 2) document.yAxisX = 320;
            return;
        default: return;
    }
    int row = document.xAxisY;
    int column = document.yAxisX;
    if (menu.selected == 1) row += step;
    if (menu.selected == 2) column += step;
    if (step > 0) {
        row = std::min(row, highestRow);
        column = std::min(column, highestColumn);
    } else {
        row = std::max(row, lowestRow);
        column = std::max(column, lowestColumn);
    }
    document.xAxisY = static_cast<std::int16_t>(row);
    document.yAxisX = static_cast<std::int16_t>(column);
}

}  // namespace

void runAxisPage() {
    if (!enteredOnSlot(4)) return;
    enterPage();
    for (;;) {
        serveHelpKey();
        runPageMenu(MenuPage::AxisPage, axisIconCount, numberSlots);
        if (enteredOnSlot(menu.selected)) actOnEnter();
        applyPositionKey(menu.lastKey);
        if (leftThroughBack()) return;
    }
}
