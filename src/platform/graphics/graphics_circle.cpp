// Circle outlines by the midpoint rule, exact for any centre and radius.
//
// In the octant from the top of the circle towards the right (0 <= dx <= dy) the pixel
// of column dx is the dy whose half-pixel band holds the true circle:
// dx^2 + (dy - 1/2)^2 < r^2 <= dx^2 + (dy + 1/2)^2, in whole numbers
// dx^2 + dy^2 - dy < r^2 <= dx^2 + dy^2 + dy. The other seven octants are mirror
// images. Only the columns and rows that can reach the screen are visited, so a huge
// radius costs no more than a small one.

#include <algorithm>
#include <array>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"

namespace {

// The smallest dy >= 0 with dy * (dy + 1) >= need, for 0 <= need <= radius^2; it is at
// most the radius, so the products stay below 2^128.
UWide bandOf(UWide need, UWide radius) {
    UWide lo = 0, hi = radius;
    while (lo < hi) {
        const UWide mid = lo + (hi - lo) / 2;
        if (mid * (mid + 1) >= need) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

UWide columnHeight(UWide radius, UWide dx) { return bandOf(radius * radius - dx * dx, radius); }

// The last dx of the octant: the largest dx with dx <= columnHeight(dx).
UWide octantEnd(UWide radius) {
    UWide lo = 0, hi = radius;
    while (lo < hi) {
        const UWide mid = hi - (hi - lo) / 2;
        if (mid <= columnHeight(radius, mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

void plotOctants(Wide cx, Wide cy, Wide dx, Wide dy, std::uint8_t index) {
    plotClipped(cx + dx, cy - dy, index);
    plotClipped(cx - dx, cy - dy, index);
    plotClipped(cx + dx, cy + dy, index);
    plotClipped(cx - dx, cy + dy, index);
    plotClipped(cx + dy, cy - dx, index);
    plotClipped(cx - dy, cy - dx, index);
    plotClipped(cx + dy, cy + dx, index);
    plotClipped(cx - dy, cy + dx, index);
}

void drawRing(Wide cx, Wide cy, Wide radius, std::uint8_t index) {
    if (radius < 0) return;
    const UWide r = static_cast<UWide>(radius);
    // Nothing shows when the bounding box misses the screen.
    if (cx + radius < 0 || cx - radius > screenWidth - 1 || cy + radius < 0 ||
        cy - radius > screenHeight - 1)
        return;
    const Wide last = static_cast<Wide>(octantEnd(r));
    // dx only matters where cx +- dx is a screen column or cy +- dx a screen row.
    // clang-format off
    const std::array<std::pair<Wide, Wide>, 4> ranges = {{
        {-cx, screenWidth - 1 - cx},
        {cx - (screenWidth - 1), cx},
        {-cy, screenHeight - 1 - cy},
        {cy - (screenHeight - 1), cy},
    }};
    // clang-format on
    for (const auto& [from, to] : ranges) {
        const Wide lo = std::max<Wide>(from, 0);
        const Wide hi = std::min<Wide>(to, last);
        for (Wide dx = lo; dx <= hi; ++dx) {
            const Wide dy = static_cast<Wide>(columnHeight(r, static_cast<UWide>(dx)));
            plotOctants(cx, cy, dx, dy, index);
        }
    }
}

}  // namespace

// A thick circle is the three rings of radius r - 1, r and r + 1.
void circle(Coord x, Coord y, Coord radius) {
    if (activeDrawingRecord) recordCircle(x, y, radius);
    const std::uint8_t index = colourIndex(graphicsState().colour);
    if (graphicsState().thickness == 3) {
        for (Wide r = Wide{radius} - 1; r <= Wide{radius} + 1; ++r) drawRing(x, y, r, index);
    } else {
        drawRing(x, y, radius, index);
    }
}
