#pragma once
// Painting a page of icons and moving its highlight.

#include <cstdint>

// Paints every icon of the current page, reads one key into lastKey and applies it.
void runMenu();
void paintNextIcon();
void paintIcon(std::int16_t x, std::int16_t y);
// Completes a two-part key and moves selected by the navigation table.
void applyNavigationKey();
