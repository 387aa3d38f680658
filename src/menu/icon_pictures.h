#pragma once
// What is drawn inside and under each icon: picture, current value and label.

#include <cstdint>

// Picture, value and label for slot paintIndex of the current page.
void drawIconPicture(std::int16_t x, std::int16_t y);
// The same for the layout page only; on any other page it draws nothing.
void drawLayoutIconPicture(std::int16_t x, std::int16_t y);
