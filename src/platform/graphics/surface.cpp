#include "platform/graphics/surface.h"

#include "platform/graphics/graphics_internal.h"

// clang-format off
const std::array<Rgb, 16> vgaPalette = {{
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
}};
// clang-format on

namespace {

Surface surface;
std::uint64_t calls = 1;  // 0 is never a count: a snapshot not yet taken holds it

}  // namespace

Surface& mutableSurface() {
    ++calls;
    return surface;
}

std::uint64_t mutableSurfaceCalls() { return calls; }

const Surface& screenSurface() { return surface; }
