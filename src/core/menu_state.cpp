/*
 * Holds the menu state that pages share, with the helpers that test an entry and prepare or blank
 * the screen.
 */
#include "core/menu_state.h"

#include "core/setting_cycles.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/runtime/run_state.h"

MenuState menu;
namespace {
const RunStateEntry menuEntry([] { menu = {}; });
}  // namespace

bool enteredOnSlot(int slot) { return menu.selected == slot && UpCase(menu.lastKey) == keyEnter; }

void beginPageScreen() {
    cleardevice();
    setbkcolor(0);
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
}

void blankScreen() {
    setcolor(0);
    setfillstyle(1, 0);
    bar3d(0, 0, 639, 479, 0, true);
}

// 15 gives 0, and so does an out-of-range byte such as 200.
std::uint8_t cycleColour(std::uint8_t colour) { return cycledWithin(colour, 0, 15); }
