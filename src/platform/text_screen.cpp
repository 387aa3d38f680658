/*
 * Paints the console's character cells into a buffer of colour indices, one byte per pixel, and
 * tells whether blinking would change the picture. Each call redraws everything from the model and
 * keeps no state, so the caller supplies the blink phase.
 */
#include "platform/text_screen.h"

#include <cstddef>

#include "platform/font.h"

void drawTextScreen(const ConsoleModel& console, bool blinkOn, TextScreenPixels& pixels) {
    // Pixels outside the cell grid keep this colour 0.
    pixels.fill(0);
    for (int row = 0; row < consoleRows; ++row) {
        for (int column = 0; column < consoleColumns; ++column) {
            const ConsoleCell& cell =
                console.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // In the off phase a blinking cell loses its glyph but keeps its background.
            const bool shown = (cell.colour & Blink) == 0 || blinkOn;
            const Glyph& glyph = fontGlyphs[static_cast<unsigned char>(cell.character)];
            const auto foreground = static_cast<std::uint8_t>(cell.colour & 15);
            const auto background = static_cast<std::uint8_t>(cell.background & 7);
            for (int y = 0; y < textCellHeight; ++y) {
                // Each glyph row is drawn twice: y 0 and 1 both take row 0.
                const unsigned bits = shown ? glyph[static_cast<std::size_t>(y / 2)] : 0u;
                const int top = textScreenTop + row * textCellHeight + y;
                std::uint8_t* line = pixels.data() +
                                     static_cast<std::ptrdiff_t>(top) * screenWidth +
                                     column * textCellWidth;
                // The highest bit is the leftmost pixel.
                for (int x = 0; x < textCellWidth; ++x)
                    line[x] = (bits & (0x80u >> x)) != 0 ? foreground : background;
            }
        }
    }
}

bool textScreenBlinks(const ConsoleModel& console) {
    for (const auto& row : console.cells) {
        for (const ConsoleCell& cell : row) {
            if ((cell.colour & Blink) != 0 && cell.character != ' ') return true;
        }
    }
    return false;
}
