#pragma once
// The 8 x 8 bitmap font of code page 437: one glyph for each of the 256 codes.

#include <array>
#include <cstdint>

// Eight rows, top first; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

inline constexpr int glyphSize = 8;

// Made at build time from a console font; code 219 is a solid block, 0, 32 and 255
// are blank.
extern const std::array<Glyph, 256> fontGlyphs;
