#pragma once
// The page loop's shared steps: entering a page, painting its icons and reading a key,
// moving the highlight, and leaving through "Zpet".

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/menu_state.h"

// On entering a page: the highlight on slot 0, and the screen as every page expects it
// (beginPageScreen).
void enterPage();

// One pass's menu: the page and its icon count are set, every icon of the page is
// painted, then exactly one key is read into lastKey and applied by applyNavigationKey.
// It never waits for Enter. Bit s of `numberSlots` marks slot s as a number icon, which
// the wheel changes.
void runPageMenu(MenuPage page, std::uint8_t iconCount, std::uint32_t numberSlots = 0);

// How many of its last painted passes runPageMenu keeps, to put one back when its inputs
// come again; 0 paints every pass. Each kept pass copies the screen twice: a run that
// reads a handful of keys, as tovra-render does, only pays for them. Setting it forgets
// the kept passes.
inline constexpr std::size_t defaultIconPagePasses = 6;
void keepIconPagePasses(std::size_t count);

// The bits of runPageMenu's `numberSlots` for the slots given.
constexpr std::uint32_t slotBits(std::initializer_list<int> slots) {
    std::uint32_t bits = 0;
    for (const int slot : slots) bits |= std::uint32_t{1} << slot;
    return bits;
}

// Completes a two-part key and moves selected by the navigation table.
void applyNavigationKey();

// Whether the last key was Enter on "Zpet" (slot 0); if so the screen has been blanked
// and the page returns to its parent.
bool leftThroughBack();
