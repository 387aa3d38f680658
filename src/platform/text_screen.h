#pragma once
// The console's 80 x 25 text mode as a picture, for the back ends that show it on a
// screen: cells of 8 x 16 pixels (the 8 x 8 glyphs drawn twice as tall), the 640 x 400
// rows centred in the 640 x 480 picture with black above and below.

#include <array>
#include <cstdint>

#include "platform/console.h"
#include "platform/graphics.h"

inline constexpr int textCellWidth = 8;
inline constexpr int textCellHeight = 16;
inline constexpr int textScreenTop = (screenHeight - consoleRows * textCellHeight) / 2;

using TextScreenPixels = std::array<std::uint8_t, screenWidth * screenHeight>;

// Fills `pixels` with the console as colour indices 0-15 (shown through vgaPalette,
// index 0 black): each cell's glyph in its colour on its background. A blinking
// character shows only while `blinkOn`; its background stays.
void drawTextScreen(const ConsoleModel& console, bool blinkOn, TextScreenPixels& pixels);
// Whether any cell blinks, so that the picture changes with the blink phase.
bool textScreenBlinks(const ConsoleModel& console);
