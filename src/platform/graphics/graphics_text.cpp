// Bitmap text, horizontal or reading upwards, scaled by whole factors.
//
// Placement: with size s the text's box is 8s * length wide and 8s high when
// horizontal, 8s wide and 8s * length high when vertical. Its top left corner is
// (x, y) moved left by nothing, half the box width or the whole box width for left,
// centre and right justification, and up by nothing, half the box height or the whole
// box height for top, centre and bottom. Half sizes divide exactly, since each is a
// multiple of 4. Vertical text starts at the bottom of its box and reads upwards;
// each glyph is turned a quarter turn counter-clockwise, so its top row becomes its
// left column.

#include <cstring>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_internal.h"

namespace {

Wide justifiedStart(Wide at, Wide extent, int justification, int centred, int far) {
    if (justification == centred) return at - extent / 2;
    if (justification == far) return at - extent;
    return at;
}

bool cellVisible(Wide x, Wide y, Wide cell) {
    return x + cell > 0 && x < screenWidth && y + cell > 0 && y < screenHeight;
}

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
    const bool vertical = state.textDirection == VERT_DIR;
    const Wide size = state.textSize;
    const Wide cell = size * glyphSize;
    const Wide length = cell * static_cast<Wide>(text.size());
    const Wide boxWidth = vertical ? cell : length;
    const Wide boxHeight = vertical ? length : cell;
    const Wide left = justifiedStart(x, boxWidth, state.textHorizontal, CENTER_TEXT, RIGHT_TEXT);
    const Wide top = justifiedStart(y, boxHeight, state.textVertical, CENTER_TEXT, BOTTOM_TEXT);
    const std::uint8_t index = colourIndex(state.colour);

    for (std::size_t i = 0; i < text.size(); ++i) {
        const Wide along = cell * static_cast<Wide>(i);
        const Wide cellX = vertical ? left : left + along;
        const Wide cellY = vertical ? top + boxHeight - cell - along : top;
        if (!cellVisible(cellX, cellY, cell)) continue;
        const Glyph& glyph = fontGlyphs[static_cast<unsigned char>(text[i])];
        drawGlyph(glyph, cellX, cellY, size, vertical, index);
    }
}
