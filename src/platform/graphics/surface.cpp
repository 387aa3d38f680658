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

Surface& theSurface() {
    static Surface surface;
    return surface;
}

std::uint64_t writeCount = 0;

// The screen now holds the pixels numbered `number` while writeCount is `since`.
struct KnownScreen {
    bool known = false;
    std::uint64_t since = 0;
    std::uint64_t number = 0;
};
KnownScreen knownScreen;
std::uint64_t lastScreenNumber = blankScreenNumber;

}  // namespace

Surface& mutableSurface() {
    ++writeCount;
    return theSurface();
}

const Surface& screenSurface() { return theSurface(); }

void setScreenBackground(int colour) { theSurface().background = colour; }

bool screenKnownAs(std::uint64_t number) {
    return knownScreen.known && knownScreen.since == writeCount && knownScreen.number == number;
}

void knowScreenAs(std::uint64_t number) { knownScreen = {true, writeCount, number}; }

std::uint64_t newScreenNumber() { return ++lastScreenNumber; }

std::uint64_t screenNumberNow() {
    if (!knownScreen.known || knownScreen.since != writeCount) knowScreenAs(newScreenNumber());
    return knownScreen.number;
}
