#pragma once
// The one screen surface: 640 x 480 colour indices and how index 0 is shown.
// Graphics write it, back ends show it, tests look into it.

#include <array>
#include <cstdint>

#include "platform/graphics/graphics.h"

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 16-colour EGA/VGA palette.
extern const std::array<Rgb, 16> vgaPalette;

struct Surface {
    std::array<std::uint8_t, screenWidth * screenHeight> pixels{};
    int background = 0;  // the colour that index 0 is shown as

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * screenWidth + x)];
    }
    // The colour a person sees at (x, y): index 0 shows as the background colour.
    int shownColour(int x, int y) const {
        const int index = at(x, y);
        return index == 0 ? background : index;
    }
};

// The surface graphics draw on.
const Surface& screenSurface();
