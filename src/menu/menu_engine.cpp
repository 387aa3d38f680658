#include "menu/menu_engine.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "menu/icon_pictures.h"
#include "menu/icon_pointer.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_snapshot.h"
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

// The icon of slot paintIndex at the paint cursor (unless the pass puts back what it
// painted before); the cursor moves on, six to a row.
void paintNextIcon(bool paint) {
    if (paint) paintIcon(menu.paintX, menu.paintY);
    offerIconPointerKeys(menu.paintIndex, menu.paintX, menu.paintY, menu.selected,
                         ((pageNumberSlots >> menu.paintIndex) & 1u) != 0);
    ++menu.paintIndex;
    menu.paintX = static_cast<std::int16_t>(menu.paintX + cellPitch);
    if (menu.paintX >= gridRightEnd) {
        menu.paintX = gridLeft;
        menu.paintY = static_cast<std::int16_t>(menu.paintY + cellPitch);
    }
}

// Every picture is drawn from the page, its slots, the highlight, the document, the
// screen and the drawing settings alone. A pass that finds all of them as one of the
// last painted passes found them paints exactly what that pass painted: it puts that
// back instead. Most keys a page reads change nothing, or move the highlight back and
// forth, and then cost no painting.
static_assert(std::is_trivially_copyable_v<DocumentState>);

struct PaintedPass {
    bool kept = false;
    unsigned lastUse = 0;
    MenuPage page{};
    std::uint8_t iconCount = 0;
    std::uint8_t selected = 0;
    std::uint32_t numberSlots = 0;
    DocumentState documentThen;
    GraphicsSnapshot before;
    GraphicsSnapshot after;  // what differs from before

    bool inputsOtherThanGraphicsMatchNow() const {
        return kept && page == menu.page && iconCount == menu.iconCount &&
               selected == menu.selected && numberSlots == pageNumberSlots &&
               std::memcmp(&documentThen, &document, sizeof document) == 0;
    }
    void takeInputs() {
        page = menu.page;
        iconCount = menu.iconCount;
        selected = menu.selected;
        numberSlots = pageNumberSlots;
        std::memcpy(&documentThen, &document, sizeof document);
        before.take();
    }
};

std::size_t passesToKeep = defaultIconPagePasses;

std::vector<PaintedPass>& passStore() {
    static std::vector<PaintedPass> passes;
    return passes;
}

// Made at the first pass that keeps one, so that a run keeping none pays nothing for them.
std::vector<PaintedPass>& paintedPasses() {
    std::vector<PaintedPass>& passes = passStore();
    if (passes.empty()) passes = std::vector<PaintedPass>(passesToKeep);
    return passes;
}

// The kept pass that matches now, or nullptr. Most often the screen is known to be one a
// pass started from, with nothing drawn since, and that pass needs no comparison of
// screens; the others are compared only when none is known.
PaintedPass* matchingPass() {
    auto& passes = paintedPasses();
    for (PaintedPass& pass : passes)
        if (pass.before.screenKnownSame() && pass.inputsOtherThanGraphicsMatchNow() &&
            pass.before.matchesNow())
            return &pass;
    for (PaintedPass& pass : passes)
        if (pass.inputsOtherThanGraphicsMatchNow() && pass.before.matchesNow()) return &pass;
    return nullptr;
}

PaintedPass& leastRecentPass() {
    auto& passes = paintedPasses();
    return *std::min_element(
        passes.begin(), passes.end(),
        [](const PaintedPass& a, const PaintedPass& b) { return a.lastUse < b.lastUse; });
}

// Paints every icon of the current page, reads one key into lastKey and applies it.
void runMenu() {
    menu.paintY = gridTop;
    menu.paintX = gridLeft;
    if (passesToKeep == 0) {
        // An equality test on purpose: runPageMenu sets paintIndex to 0 before calling.
        while (menu.paintIndex != menu.iconCount) paintNextIcon(true);
    } else {
        static unsigned passNumber = 0;
        // A drawing record wants every drawing call, so it is made every time.
        PaintedPass* const kept = activeDrawingRecord == nullptr ? matchingPass() : nullptr;
        PaintedPass& pass = kept != nullptr ? *kept : leastRecentPass();
        pass.lastUse = ++passNumber;
        if (kept != nullptr) {
            if (!pass.after.changesNothing()) pass.after.putBack();
        } else {
            pass.kept = false;
            pass.takeInputs();
        }
        while (menu.paintIndex != menu.iconCount) paintNextIcon(kept == nullptr);
        if (kept == nullptr) {
            pass.after.takeChangesFrom(pass.before);
            pass.kept = true;
        }
    }
    // The start page has no "Zpet".
    if (menu.page != MenuPage::StartPage) offerBackPointerKey();
    menu.lastKey = ReadKey();
    applyNavigationKey();
}

}  // namespace

void keepIconPagePasses(std::size_t count) {
    passesToKeep = count;
    std::vector<PaintedPass>().swap(passStore());
}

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
