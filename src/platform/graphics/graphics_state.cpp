// Entering and leaving graphics, the settings of the graphics state, single pixels.

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/graphics/backend.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/runtime/program_title.h"

namespace {
int lastResult = grOk;

// The line style patterns, one bit per pixel step along the line, the first step in
// bit 15: dotted is two on, two off; the centre line a long dash, a gap, a short dash
// and a gap; dashed five on, three off.
constexpr std::uint16_t solidPattern = 0xFFFF;
constexpr std::uint16_t dottedPattern = 0xCCCC;
constexpr std::uint16_t centrePattern = 0xFC78;
constexpr std::uint16_t dashedPattern = 0xF8F8;

// The screen's memory is made in one call the first time, instead of a page fault for
// each of its 75 pages at the first clear: a few percent of a whole short render.
void makeScreenPages(Surface& surface) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static bool made = false;
    if (made) return;
    made = true;
    constexpr std::uintptr_t page = 4096;
    const auto first = reinterpret_cast<std::uintptr_t>(surface.pixels.data());
    const std::uintptr_t begin = (first + page - 1) & ~(page - 1);
    const std::uintptr_t end = (first + surface.pixels.size()) & ~(page - 1);
    // Older kernels refuse the advice; the pages then come one fault at a time.
    if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)surface;
#endif
}
// Every pixel index 0. A screen known blank already holds every pixel the clear would
// write.
void clearScreen() {
    if (screenKnownAs(blankScreenNumber)) return;
    Surface& surface = mutableSurface();
    makeScreenPages(surface);
    surface.pixels.fill(0);
    knowScreenAs(blankScreenNumber);
}
}  // namespace

GraphicsState& graphicsState() {
    static GraphicsState state;
    return state;
}

void initgraph(int& driver, int& mode, const char* /*driverPath*/) {
    Backend* backend = activeBackend();
    if (backend == nullptr || !backend->openScreen(programTitle())) {
        lastResult = grNotDetected;
        return;
    }
    lastResult = grOk;
    driver = VGA;
    mode = VGAHI;
    clearScreen();
    setScreenBackground(0);
    if (activeDrawingRecord) recordClear();
    graphicsState() = GraphicsState{};
}

int graphresult() { return lastResult; }

void closegraph() {
    if (Backend* backend = activeBackend()) backend->closeScreen();
}

void restorecrtmode() { closegraph(); }

void cleardevice() {
    if (activeDrawingRecord) recordClear();
    clearScreen();
    graphicsState().currentX = 0;
    graphicsState().currentY = 0;
}

void setbkcolor(int colour) { setScreenBackground(colourIndex(colour)); }
int getbkcolor() { return screenSurface().background; }
void setcolor(int colour) { graphicsState().colour = colourIndex(colour); }
int getcolor() { return graphicsState().colour; }

void setlinestyle(int style, unsigned /*pattern*/, int thickness) {
    GraphicsState& state = graphicsState();
    state.lineStyle = style;
    switch (style) {
        case 1: state.linePattern = dottedPattern; break;
        case 2: state.linePattern = centrePattern; break;
        case 3: state.linePattern = dashedPattern; break;
        default: state.linePattern = solidPattern; break;
    }
    state.thickness = thickness == 3 ? 3 : 1;
}

void setfillstyle(int pattern, int colour) {
    graphicsState().fillPattern = pattern;
    graphicsState().fillColour = colourIndex(colour);
}

void moveto(Coord x, Coord y) {
    graphicsState().currentX = x;
    graphicsState().currentY = y;
}

Coord getx() { return graphicsState().currentX; }
Coord gety() { return graphicsState().currentY; }

void putpixel(Coord x, Coord y, int colour) {
    if (activeDrawingRecord) recordPixel(x, y, colour);
    plotClipped(x, y, colourIndex(colour));
}

int getpixel(Coord x, Coord y) {
    if (!onScreen(x, y)) return 0;
    return screenSurface().at(static_cast<int>(x), static_cast<int>(y));
}

void settextstyle(int /*font*/, int direction, int size) {
    graphicsState().textDirection = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
    graphicsState().textSize = std::max(size, 1);
}

void settextjustify(int horizontal, int vertical) {
    // Values outside 0-2 are refused and leave the setting as it was.
    if (horizontal >= LEFT_TEXT && horizontal <= RIGHT_TEXT)
        graphicsState().textHorizontal = horizontal;
    if (vertical >= BOTTOM_TEXT && vertical <= TOP_TEXT) graphicsState().textVertical = vertical;
}
