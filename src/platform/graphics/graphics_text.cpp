// Bitmap text, horizontal or reading upwards, scaled by whole factors, placed as
// TextPlacement says.

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/text_placement.h"

namespace {

// For a row of a glyph, the eight pixel bytes it sets (0xFF) and leaves (0x00), in
// screen order: bit 7, the leftmost pixel, is the first byte. Worked out, not looked up:
// the multiply puts bit i of the row at bit 8i + 7.
constexpr std::uint64_t rowMask(std::uint64_t bits) {
    return ((bits * 0x8040201008040201u) >> 7 & 0x0101010101010101u) * 0xFF;
}

constexpr bool rowMasksAreThePixels() {
    for (unsigned bits = 0; bits < 256; ++bits) {
        std::uint64_t mask = 0;
        for (unsigned column = 0; column < 8; ++column)
            if ((bits & (0x80u >> column)) != 0) mask |= std::uint64_t{0xFF} << (8 * column);
        if (rowMask(bits) != mask) return false;
    }
    return true;
}
static_assert(rowMasksAreThePixels());

// A horizontal glyph of size 1, wholly on the screen, as most labels are: each row's
// eight pixels merged with its mask at once.
void drawSmallGlyph(const Glyph& glyph, int cellX, int cellY, std::uint8_t index) {
    static_assert(std::endian::native == std::endian::little);
    std::uint8_t* at =
        mutableSurface().pixels.data() + static_cast<std::size_t>(cellY * screenWidth + cellX);
    const std::uint64_t ink = std::uint64_t{0x0101010101010101} * index;
    static_assert(sizeof(Glyph) == sizeof(std::uint64_t));
    std::uint64_t rows;  // row r in byte r
    std::memcpy(&rows, glyph.data(), sizeof rows);
    for (; rows != 0; rows >>= 8, at += screenWidth) {
        const std::uint64_t mask = rowMask(rows & 0xFF);
        if (mask == 0) continue;
        std::uint64_t eight;
        std::memcpy(&eight, at, sizeof eight);
        eight = (eight & ~mask) | (ink & mask);
        std::memcpy(at, &eight, sizeof eight);
    }
}

// The glyph's rows as they stand on the screen: vertical text reads upwards, its first
// row the cell's left column.
Glyph turned(const Glyph& glyph) {
    Glyph rows{};
    for (int row = 0; row < glyphSize; ++row)
        for (int column = 0; column < glyphSize; ++column)
            if ((glyph[static_cast<std::size_t>(column)] & (1u << row)) != 0)
                rows[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80u >> column);
    return rows;
}

// The whole cell on the screen, which is nearly all text: each run of set bits in a row
// is a run of size x size blocks, written a line at a time.
void drawWholeGlyph(const Glyph& glyph, int cellX, int cellY, int size, bool vertical,
                    std::uint8_t index) {
    const Glyph shown = vertical ? turned(glyph) : glyph;
    if (size == 1) {
        drawSmallGlyph(shown, cellX, cellY, index);
        return;
    }
    std::uint8_t* const pixels = mutableSurface().pixels.data();
    for (int row = 0; row < glyphSize; ++row) {
        const unsigned bits = shown[static_cast<std::size_t>(row)];
        const auto set = [bits](int column) { return (bits & (0x80u >> column)) != 0; };
        for (int column = 0; column < glyphSize; ++column) {
            if (!set(column)) continue;
            int end = column + 1;
            while (end < glyphSize && set(end)) ++end;
            const auto width = static_cast<std::size_t>(size * (end - column));
            std::uint8_t* at =
                pixels + static_cast<std::size_t>((cellY + size * row) * screenWidth + cellX +
                                                  size * column);
            for (int line = 0; line < size; ++line, at += screenWidth) fillRun(at, width, index);
            column = end;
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
    // Horizontal text of size 1 wholly on the screen, as every label is: its cells one
    // after another from the first, without placing each on its own.
    if (!place.vertical() && state.textSize == 1 && !text.empty()) {
        const auto width = static_cast<TextPlacement::Wide>(glyphSize * text.size());
        const TextPlacement::Wide left = place.cellX(0), top = place.cellY(0);
        if (left >= 0 && top >= 0 && left + width <= screenWidth &&
            top + glyphSize <= screenHeight) {
            for (std::size_t i = 0; i < text.size(); ++i)
                drawSmallGlyph(fontGlyphs[static_cast<unsigned char>(text[i])],
                               static_cast<int>(left) + glyphSize * static_cast<int>(i),
                               static_cast<int>(top), index);
            return;
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!place.visible(i)) continue;
        const Glyph& glyph = fontGlyphs[static_cast<unsigned char>(text[i])];
        drawGlyph(glyph, place.cellX(i), place.cellY(i), state.textSize, place.vertical(), index);
    }
}

TextBox textbox(Coord x, Coord y, std::string_view text) {
    if (text.empty()) return {1, 1, 0, 0};
    const GraphicsState& state = graphicsState();
    const TextPlacement place(x, y, text.size(), state.textDirection, state.textSize,
                              state.textHorizontal, state.textVertical);
    // The first and the last cell are the box's opposite corners.
    const std::size_t last = text.size() - 1;
    const Wide left = std::min(place.cellX(0), place.cellX(last));
    const Wide top = std::min(place.cellY(0), place.cellY(last));
    const Wide right = std::max(place.cellX(0), place.cellX(last)) + place.cell() - 1;
    const Wide bottom = std::max(place.cellY(0), place.cellY(last)) + place.cell() - 1;
    return {static_cast<Coord>(left), static_cast<Coord>(top), static_cast<Coord>(right),
            static_cast<Coord>(bottom)};
}
