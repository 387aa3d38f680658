#pragma once
// The colours a picture of the surface is written in: the screen's, or those for white
// paper. Either way the pixels are the same; only what each index is shown as differs.

#include <array>

#include "platform/graphics/surface.h"

using Palette = std::array<Rgb, 16>;

enum class PictureColours { Screen, Paper };

// For white paper: index 0 white, the document's white (15) black, and every other
// index a tone of its own hue dark enough to read on white (at least 3:1).
extern const Palette paperPalette;

// What each index of the surface is shown as: the screen's palette with index 0 in the
// surface's background colour, or the paper palette.
Palette pictureColours(const Surface& surface, PictureColours colours);
