#include "menu/menu_engine.h"

#include "core/menu_state.h"
#include "menu/icon_pictures.h"
#include "menu/icon_pointer.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"

namespace {

constexpr int gridLeft = 32;
constexpr int gridTop = 32;
constexpr int cellPitch = 96;
constexpr int gridRightEnd = 608;
constexpr int iconsPerRow = 6;

// The number icons of the page now painted, one bit a slot.
std::uint32_t pageNumberSlots = 0;

constexpr int frameSelected = 12;
constexpr int frameOther = 9;
constexpr int faceColour = 8;

// One icon cell: cleared, framed (light red when highlighted), its face, its picture.
void paintIcon(std::int16_t x, std::int16_t y) {
    setcolor(0);
    setfillstyle(1, 0);
    bar3d(x - 3, y, x + 67, y + 64, 0, true);

    setcolor(menu.selected == menu.paintIndex ? frameSelected : frameOther);
    bar3d(x, y, x + 64, y, 0, true);
    bar3d(x, y + 64, x + 64, y + 64, 0, true);
    bar3d(x, y, x, y + 64, 0, true);
    bar3d(x + 64, y, x + 64, y + 64, 0, true);

    setfillstyle(1, faceColour);
    bar(x + 2, y + 2, x + 62, y + 62);

    drawIconPicture(x, y);
}

// The icon of slot paintIndex at the paint cursor; the cursor moves on, six to a row.
void paintNextIcon() {
    paintIcon(menu.paintX, menu.paintY);
    offerIconPointerKeys(menu.paintIndex, menu.paintX, menu.paintY, menu.selected,
                         ((pageNumberSlots >> menu.paintIndex) & 1u) != 0);
    ++menu.paintIndex;
    menu.paintX = static_cast<std::int16_t>(menu.paintX + cellPitch);
    if (menu.paintX >= gridRightEnd) {
        menu.paintX = gridLeft;
        menu.paintY = static_cast<std::int16_t>(menu.paintY + cellPitch);
    }
}

// Paints every icon of the current page, reads one key into lastKey and applies it.
void runMenu() {
    menu.paintY = gridTop;
    menu.paintX = gridLeft;
    // An equality test on purpose: runPageMenu sets paintIndex to 0 before calling.
    while (menu.paintIndex != menu.iconCount) paintNextIcon();
    // The start page has no "Zpet".
    if (menu.page != MenuPage::StartPage) offerBackPointerKey();
    menu.lastKey = ReadKey();
    applyNavigationKey();
}

}  // namespace

void enterPage() {
    menu.selected = 0;
    beginPageScreen();
}

void runPageMenu(MenuPage page, std::uint8_t iconCount, std::uint32_t numberSlots) {
    pageNumberSlots = numberSlots;
    menu.iconCount = iconCount;
    menu.page = page;
    menu.paintIndex = 0;
    runMenu();
}

bool leftThroughBack() {
    if (!enteredOnSlot(0)) return false;
    blankScreen();
    return true;
}

void applyNavigationKey() {
    // A key without a character reads as 0 and then its scan code; nothing records
    // that it was such a key, so the scan code is handled like a typed character.
    if (menu.lastKey == 0) menu.lastKey = ReadKey();
    const int n = menu.iconCount;
    int s = menu.selected;
    switch (menu.lastKey) {
        case 'G':  // Home
            s = 0;
            break;
        case 'H':  // Up
            if (s >= iconsPerRow) s -= iconsPerRow;
            break;
        case 'I':  // PgUp: two slots forward
            if (s + 2 <= n - 1) s += 2;
            break;
        case 'K':  // Left
            if (s > 0) --s;
            break;
        case 'M':  // Right
            if (s < n - 1) ++s;
            break;
        case 'O':  // End
            s = n - 1;
            break;
        case 'P':  // Down
            if (s + iconsPerRow <= n - 1) s += iconsPerRow;
            break;
        case 'Q':  // PgDn: two slots back
            if (s >= 2) s -= 2;
            break;
        default: return;
    }
    menu.selected = static_cast<std::uint8_t>(s);
}
