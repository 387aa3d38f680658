#include "platform/graphics/palettes.h"

// clang-format off
const Palette paperPalette = {{
    {0xFF, 0xFF, 0xFF},  // the background: white paper
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0x68, 0x00},  // green
    {0x00, 0x66, 0x66},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xA0, 0x00, 0xA0},  // magenta
    {0x8C, 0x46, 0x00},  // brown
    {0x86, 0x86, 0x86},  // light grey
    {0x4C, 0x4C, 0x4C},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x00, 0x9D, 0x00},  // light green
    {0x00, 0x96, 0x96},  // light cyan
    {0xFF, 0x36, 0x36},  // light red
    {0xED, 0x00, 0xED},  // light magenta
    {0x92, 0x92, 0x00},  // yellow
    {0x00, 0x00, 0x00},  // white: black ink
}};
// clang-format on

Palette pictureColours(const Surface& surface, PictureColours colours) {
    if (colours == PictureColours::Paper) return paperPalette;
    Palette shown = vgaPalette;
    shown[0] = vgaPalette[static_cast<std::size_t>(surface.background & 15)];
    return shown;
}
