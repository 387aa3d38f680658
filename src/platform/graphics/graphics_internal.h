#pragma once
// What the graphics primitives share: the one graphics state, write access to the
// surface and the unclipped inner routines. Routines named ...Unclipped trust their
// caller to have clipped to the screen; everything else clips itself.

#include <cstdint>
#include <cstring>

#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"

// Exact room for differences and products of 64-bit coordinates.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

struct GraphicsState {
    int colour = 15;
    int lineStyle = 0;
    std::uint16_t linePattern = 0xFFFF;
    int thickness = 1;
    int fillPattern = 1;
    int fillColour = 15;
    int textDirection = HORIZ_DIR;
    int textSize = 1;
    int textHorizontal = LEFT_TEXT;
    int textVertical = TOP_TEXT;
    Coord currentX = 0;
    Coord currentY = 0;

    bool operator==(const GraphicsState&) const = default;
};

GraphicsState& graphicsState();
// Write access to the screen. The reference serves only the primitive that asked for it,
// so that every write comes after a call here.
Surface& mutableSurface();
// How index 0 is shown; the pixels stay as they are, and as they are known.
void setScreenBackground(int colour);

// Screens known to hold the same pixels share a number, so that a screen known to be one
// of them needs no comparison. The screen now is known by the number given last, until
// write access is next asked for.
inline constexpr std::uint64_t blankScreenNumber = 1;  // every pixel index 0
bool screenKnownAs(std::uint64_t number);
void knowScreenAs(std::uint64_t number);
std::uint64_t newScreenNumber();
// The screen's known number, or a new one that it is known by from now on.
std::uint64_t screenNumberNow();

// The 16 colour planes keep only the low four bits of a colour number.
inline std::uint8_t colourIndex(int colour) { return static_cast<std::uint8_t>(colour & 15); }

inline bool onScreen(Wide x, Wide y) {
    return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
}

inline void plotUnclipped(int x, int y, std::uint8_t index) {
    mutableSurface().pixels[static_cast<std::size_t>(y * screenWidth + x)] = index;
}

inline void plotClipped(Wide x, Wide y, std::uint8_t index) {
    if (onScreen(x, y)) plotUnclipped(static_cast<int>(x), static_cast<int>(y), index);
}

// Sets `width` pixels from `at` to `index`. Runs as short as a bar's row are written a
// few stores at a time, the last overlapping the one before: a call to memset is dearer
// for them, above all where the address sanitizer checks every call; the stores are
// checked just the same.
[[gnu::always_inline]] inline void fillRun(std::uint8_t* at, std::size_t width,
                                           std::uint8_t index) {
    const auto cover = [at, width](const auto& value) {
        constexpr std::size_t size = sizeof value;
        for (std::size_t x = 0; x + size < width; x += size) std::memcpy(at + x, &value, size);
        std::memcpy(at + width - size, &value, size);
    };
    if (width > 96) {
        std::memset(at, index, width);
    } else if (width >= 16) {
        typedef std::uint8_t Sixteen __attribute__((vector_size(16)));
        Sixteen sixteen;
        for (int i = 0; i < 16; ++i) sixteen[i] = index;
        cover(sixteen);
    } else if (width >= 8) {
        cover(std::uint64_t{0x0101010101010101u * index});
    } else if (width >= 4) {
        cover(static_cast<std::uint32_t>(0x01010101u * index));
    } else if (width >= 2) {
        cover(static_cast<std::uint16_t>(0x0101u * index));
    } else if (width == 1) {
        *at = index;
    }
}

// Fills the inclusive rectangle [x1, x2] x [y1, y2] (x1 <= x2, y1 <= y2) with one
// index, clipped to the screen.
void fillRectClipped(Wide x1, Wide y1, Wide x2, Wide y2, std::uint8_t index);

// Whether the fill pattern paints every pixel in the fill colour.
bool solidFillPattern(int fillPattern);

// A line in the current colour, line style and thickness, clipped.
void styledLine(Coord x1, Coord y1, Coord x2, Coord y2);
