#pragma once
// The one menu state shared by every icon page, the page numbers, and the small screen
// operations that every page uses on entry and exit.

#include <cstdint>

#include "platform/graphics/keyboard.h"

enum class MenuPage : std::uint8_t {
    StartPage = 0,
    DocumentPage = 1,
    ColourPage = 2,
    AxisPage = 3,
    LayoutPage = 4,
    CurvePage = 5,
};

struct MenuState {
    MenuPage page = MenuPage::StartPage;
    std::uint8_t iconCount = 0;
    std::uint8_t selected = 0;
    std::uint8_t paintIndex = 0;
    unsigned char lastKey =
        0;  // a key code (platform/keyboard.h); after a two-part key its scan code
    std::int16_t paintX = 0;
    std::int16_t paintY = 0;
};

extern MenuState menu;

// The entry test of every child operation: its slot is highlighted and the last key,
// in upper case, is Enter.
bool enteredOnSlot(int slot);

// Clears the screen, background 0, text: bitmap font, horizontal, size 1, centred both ways.
void beginPageScreen();
// Paints the whole screen black with one bar3d in colour 0.
void blankScreen();
// +1, a result above 15 becomes 0.
std::uint8_t cycleColour(std::uint8_t colour);
