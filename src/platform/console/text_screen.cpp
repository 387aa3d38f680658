/*
 * Turns the console model into palette-index pixels and times its blinking. Elapsed milliseconds
 * become a frame count, whose parity in blocks gives the two blink phases. The drawing takes those
 * phases as an argument and keeps no clock or other state, so a caller redraws with fresh phases
 * after the wait computed here.
 */
#include "platform/console/text_screen.h"

#include "platform/graphics/font.h"

namespace {

constexpr std::uint64_t framesPerSecond = 70;
// Must divide characterFrames, because untilTextBlinkChanges looks only at cursor boundaries.
constexpr std::uint64_t cursorFrames = 8;
constexpr std::uint64_t characterFrames = 16;
// The underline cursor of the 16-row cells: rows 13 and 14, as the BIOS sets it.
constexpr int cursorFirstRow = 13;
constexpr int cursorLastRow = 14;

std::uint64_t frameAt(std::uint64_t milliseconds) { return milliseconds * framesPerSecond / 1000; }

void putPixel(Surface& out, int x, int y, int colour) {
    out.pixels[static_cast<std::size_t>(y * screenWidth + x)] = static_cast<std::uint8_t>(colour);
}

}  // namespace

TextBlink textBlinkAt(std::uint64_t milliseconds) {
    const std::uint64_t frame = frameAt(milliseconds);
    // At 115 ms the frame is 8: 8 / 16 = 0 shows characters, 8 / 8 = 1 hides the cursor.
    return TextBlink{(frame / characterFrames) % 2 == 0, (frame / cursorFrames) % 2 == 0};
}

std::uint64_t untilTextBlinkChanges(std::uint64_t milliseconds) {
    // Every change falls on a multiple of the cursor's frames; the first millisecond of
    // the next one is where the next change shows.
    const std::uint64_t next = (frameAt(milliseconds) / cursorFrames + 1) * cursorFrames;
    // Rounds up, since frameAt rounds down: frame 8 gives 8069 / 70 = 115, while 114 ms is still
    // frame 7.
    const std::uint64_t at = (next * 1000 + framesPerSecond - 1) / framesPerSecond;
    return at > milliseconds ? at - milliseconds : 1;
}

// Expects rows in screen order, as consoleModel() returns them.
void drawTextScreen(const ConsoleModel& console, TextBlink blink, Surface& out) {
    out.pixels.fill(0);
    out.background = 0;
    for (int row = 0; row < consoleRows; ++row) {
        for (int column = 0; column < consoleColumns; ++column) {
            const ConsoleCell& cell =
                console.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const int foreground = cell.colour & 15;
            const int background = cell.background & 7;
            const bool hidden = (cell.colour & Blink) != 0 && !blink.characters;
            // Without the cast, codes above 127 could index negatively where char is signed.
            const TextGlyph& glyph = textModeGlyphs[static_cast<unsigned char>(cell.character)];
            const bool cursorHere =
                blink.cursor && console.row == row + 1 && console.column == column + 1;
            const int left = column * textCellWidth;
            const int top = textScreenTop + row * textCellHeight;
            for (int y = 0; y < textCellHeight; ++y) {
                // A hidden character leaves its background, and the cursor can still show over it.
                const unsigned bits = hidden ? 0u : glyph[static_cast<std::size_t>(y)];
                const bool cursorRow = cursorHere && y >= cursorFirstRow && y <= cursorLastRow;
                for (int x = 0; x < textCellWidth; ++x) {
                    const bool lit = cursorRow || ((bits >> (7 - x)) & 1u) != 0;
                    putPixel(out, left + x, top + y, lit ? foreground : background);
                }
            }
        }
    }
}
