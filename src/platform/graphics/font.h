#pragma once
// The bitmap fonts of code page 437, one glyph for each of the 256 codes: 8 x 8 for the
// graphics screen, 8 x 16 for the text screen.

#include <array>
#include <cstdint>

// Eight rows, top first; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

inline constexpr int glyphSize = 8;

// Made at build time from a console font; code 219 is a solid block, 0, 32 and 255
// are blank.
extern const std::array<Glyph, 256> fontGlyphs;

// Sixteen rows, top first, bit 7 the leftmost pixel: the text screen's 8 x 16 cells.
using TextGlyph = std::array<std::uint8_t, 16>;

inline constexpr int textGlyphHeight = 16;

// Made at build time like fontGlyphs; 0, 32 and 255 are blank.
extern const std::array<TextGlyph, 256> textModeGlyphs;
