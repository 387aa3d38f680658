#pragma once
// The console's 80 x 25 text screen as the pixels a VGA monitor shows in text mode:
// cells of 8 x 16 from the text font in their colours, blinking characters and the
// blinking underline cursor. The 640 x 400 pixels are drawn into a 640 x 480 surface
// between black bands of 40 rows, so that every back end shows the text screen just as
// it shows the graphics screen (the same size, the same scale, the same place).

#include <cstdint>

#include "platform/console/console.h"
#include "platform/graphics/surface.h"

inline constexpr int textCellWidth = 8;
inline constexpr int textCellHeight = 16;
inline constexpr int textScreenTop = (screenHeight - consoleRows * textCellHeight) / 2;

// Which of the blinking things are shown at a moment.
struct TextBlink {
    bool characters = true;  // characters with the blink bit
    bool cursor = true;
};

// The phases at the given milliseconds since the text screen appeared, counted in the
// frames of VGA's 70 Hz: blinking characters 16 frames on and 16 off, the cursor 8 and 8.
TextBlink textBlinkAt(std::uint64_t milliseconds);
// Milliseconds from then to the next change of either phase (at least 1).
std::uint64_t untilTextBlinkChanges(std::uint64_t milliseconds);

// Draws the whole console model into out, which is overwritten and gets background 0.
void drawTextScreen(const ConsoleModel& console, TextBlink blink, Surface& out);
