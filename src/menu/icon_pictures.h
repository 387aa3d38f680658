#pragma once
// What is drawn inside and under each icon: picture, current value and label.

#include <cstdint>

// Picture, value and label for slot paintIndex of the current page.
void drawIconPicture(std::int16_t x, std::int16_t y);
void drawLayoutIconPicture(std::int16_t x, std::int16_t y);
void drawBackIcon(std::int16_t x, std::int16_t y);
void drawStandardIcon(std::int16_t x, std::int16_t y);
void drawGlobalMark(std::int16_t x, std::int16_t y);
