// Bitmap text, horizontal or reading upwards, scaled by whole factors, placed as
// TextPlacement says.

#include <cstring>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/text_placement.h"

namespace {

// The whole cell on the screen, which is nearly all text: each set bit is one block of
// size x size pixels, written straight.
void drawWholeGlyph(const Glyph& glyph, int cellX, int cellY, int size, bool vertical,
                    std::uint8_t index) {
    std::uint8_t* const pixels = mutableSurface().pixels.data();
    for (int row = 0; row < glyphSize; ++row) {
        const unsigned bits = glyph[static_cast<std::size_t>(row)];
        for (unsigned rest = bits; rest != 0; rest &= rest - 1) {
            const int column = glyphSize - 1 - __builtin_ctz(rest);
            const int px = cellX + size * (vertical ? row : column);
            const int py = cellY + size * (vertical ? glyphSize - 1 - column : row);
            std::uint8_t* at = pixels + static_cast<std::size_t>(py * screenWidth + px);
            if (size == 1) {
                *at = index;
                continue;
            }
            for (int line = 0; line < size; ++line, at += screenWidth)
                for (int c = 0; c < size; ++c) at[c] = index;
        }
    }
}

void drawGlyph(const Glyph& glyph, Wide cellX, Wide cellY, Wide size, bool vertical,
               std::uint8_t index) {
    const Wide cell = size * glyphSize;
    if (cellX >= 0 && cellY >= 0 && cellX + cell <= screenWidth && cellY + cell <= screenHeight) {
        drawWholeGlyph(glyph, static_cast<int>(cellX), static_cast<int>(cellY),
                       static_cast<int>(size), vertical, index);
        return;
    }
    for (int row = 0; row < glyphSize; ++row) {
        for (int column = 0; column < glyphSize; ++column) {
            if ((glyph[static_cast<std::size_t>(row)] & (0x80u >> static_cast<unsigned>(column))) ==
                0)
                continue;
            const Wide blockX = cellX + size * (vertical ? row : column);
            const Wide blockY = cellY + size * (vertical ? glyphSize - 1 - column : row);
            fillRectClipped(blockX, blockY, blockX + size - 1, blockY + size - 1, index);
        }
    }
}

}  // namespace

void outtextxy(Coord x, Coord y, std::string_view text) {
    if (activeDrawingRecord) recordText(x, y, text);
    const GraphicsState& state = graphicsState();
    const TextPlacement place(x, y, text.size(), state.textDirection, state.textSize,
                              state.textHorizontal, state.textVertical);
    const std::uint8_t index = colourIndex(state.colour);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!place.visible(i)) continue;
        const Glyph& glyph = fontGlyphs[static_cast<unsigned char>(text[i])];
        drawGlyph(glyph, place.cellX(i), place.cellY(i), state.textSize, place.vertical(), index);
    }
}
