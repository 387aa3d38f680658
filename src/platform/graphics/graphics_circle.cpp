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
#include <bit>
#include <cstring>
#include <optional>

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

// The eight mirror images of (dx, dy) around (cx, cy), each through plot(x, y).
template <typename T, typename Plot>
void plotOctants(T cx, T cy, T dx, T dy, Plot plot) {
    plot(cx + dx, cy - dy);
    plot(cx - dx, cy - dy);
    plot(cx + dx, cy + dy);
    plot(cx - dx, cy + dy);
    plot(cx + dy, cy - dx);
    plot(cx - dy, cy - dx);
    plot(cx + dy, cy + dx);
    plot(cx - dy, cy + dx);
}

// Each (dx, dy) of the octant of a ring of the radius, as drawRing draws it: the column
// heights follow one another downwards, so each is found from the last one in plain
// integers.
template <typename Visit>
void forEachOctantPoint(int radius, Visit visit) {
    const std::int64_t need0 = static_cast<std::int64_t>(radius) * radius;
    int dy = radius;
    for (int dx = 0;; ++dx) {
        const std::int64_t need = need0 - static_cast<std::int64_t>(dx) * dx;
        // The smallest dy with dy * (dy + 1) >= need.
        while (dy > 0 && static_cast<std::int64_t>(dy - 1) * dy >= need) --dy;
        if (dx > dy) break;
        visit(dx, dy);
    }
}

// The whole ring on the screen.
void drawRingUnclipped(int cx, int cy, int radius, std::uint8_t index) {
    forEachOctantPoint(radius, [&](int dx, int dy) {
        plotOctants(cx, cy, dx, dy, [index](int x, int y) { plotUnclipped(x, y, index); });
    });
}

void drawRing(Wide cx, Wide cy, Wide radius, std::uint8_t index) {
    if (radius < 0) return;
    const UWide r = static_cast<UWide>(radius);
    // Nothing shows when the bounding box misses the screen.
    if (cx + radius < 0 || cx - radius > screenWidth - 1 || cy + radius < 0 ||
        cy - radius > screenHeight - 1)
        return;
    if (cx - radius >= 0 && cx + radius <= screenWidth - 1 && cy - radius >= 0 &&
        cy + radius <= screenHeight - 1) {
        drawRingUnclipped(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(radius),
                          index);
        return;
    }
    const Wide last = static_cast<Wide>(octantEnd(r));
    // dx only matters where cx +- dx is a screen column or cy +- dx a screen row; each
    // column is visited once, however many of these ranges hold it.
    // clang-format off
    std::array<std::pair<Wide, Wide>, 4> ranges = {{
        {-cx, screenWidth - 1 - cx},
        {cx - (screenWidth - 1), cx},
        {-cy, screenHeight - 1 - cy},
        {cy - (screenHeight - 1), cy},
    }};
    // clang-format on
    for (auto& [from, to] : ranges) {
        from = std::max<Wide>(from, 0);
        to = std::min<Wide>(to, last);
    }
    std::sort(ranges.begin(), ranges.end());
    Wide next = 0;  // the first column not yet drawn
    for (const auto& [from, to] : ranges) {
        for (Wide dx = std::max(from, next); dx <= to; ++dx) {
            const Wide dy = static_cast<Wide>(columnHeight(r, static_cast<UWide>(dx)));
            plotOctants(cx, cy, dx, dy, [index](Wide x, Wide y) { plotClipped(x, y, index); });
        }
        next = std::max(next, to + 1);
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

namespace {

// The rings of a small marker and the pixels inside them, within an 8 x 8 box: bit
// 8 * row + column of the box, whose top left corner is (-boxReach, -boxReach) from
// the centre.
constexpr int boxReach = 3;
constexpr int boxSide = 8;

struct MarkerShape {
    bool usable = false;  // the seed is inside closed rings, all of them within the box
    std::uint64_t rings = 0, inside = 0, seed = 0;
};

constexpr std::uint64_t bitAt(int dx, int dy) {
    return std::uint64_t{1} << ((dy + boxReach) * boxSide + dx + boxReach);
}

// The pixels of the set and their four neighbours within the box.
constexpr std::uint64_t spread(std::uint64_t set) {
    constexpr std::uint64_t notFirstColumn = 0xFEFEFEFEFEFEFEFEull;
    constexpr std::uint64_t notLastColumn = 0x7F7F7F7F7F7F7F7Full;
    return set | ((set << 1) & notFirstColumn) | ((set >> 1) & notLastColumn) | (set << 8) |
           (set >> 8);
}

MarkerShape markerShapeOf(int radius, bool thick) {
    MarkerShape shape;
    bool fits = true;
    for (int r = thick ? radius - 1 : radius; r <= (thick ? radius + 1 : radius); ++r)
        forEachOctantPoint(r, [&](int dx, int dy) {
            plotOctants(0, 0, dx, dy, [&](int x, int y) {
                if (x < -boxReach || x >= boxSide - boxReach || y < -boxReach ||
                    y >= boxSide - boxReach) {
                    fits = false;
                } else {
                    shape.rings |= bitAt(x, y);
                }
            });
        });
    shape.seed = bitAt(1, 1);
    if (!fits || (shape.rings & shape.seed) != 0) return shape;
    // What a fill from the seed reaches in the box: inside when it never meets the box's
    // edge.
    constexpr std::uint64_t edge = 0xFF818181818181FFull;
    std::uint64_t reached = shape.seed;
    for (std::uint64_t before = 0; before != reached;) {
        before = reached;
        reached = spread(reached) & ~shape.rings;
    }
    if ((reached & edge) != 0) return shape;
    shape.inside = reached;
    shape.usable = true;
    return shape;
}

const MarkerShape& markerShape(int radius, bool thick) {
    static std::array<std::optional<MarkerShape>, 2 * (boxReach + 2)> shapes;
    std::optional<MarkerShape>& shape =
        shapes[static_cast<std::size_t>(2 * radius + (thick ? 1 : 0))];
    if (!shape) shape = markerShapeOf(radius, thick);
    return *shape;
}

}  // namespace

std::uint64_t filledCircleInside(Coord radius, bool thick) {
    if (radius < 0 || radius > boxReach + 1) return 0;
    const MarkerShape& shape = markerShape(static_cast<int>(radius), thick);
    return shape.usable ? shape.inside : 0;
}

namespace {

// For each byte of a row of the box, its eight pixels: 0xFF where the bit is set.
constexpr std::array<std::uint64_t, 256> rowPixels = [] {
    std::array<std::uint64_t, 256> rows{};
    for (unsigned bits = 0; bits < 256; ++bits)
        for (unsigned column = 0; column < boxSide; ++column)
            if ((bits >> column & 1u) != 0) rows[bits] |= std::uint64_t{0xFF} << (8 * column);
    return rows;
}();

// The bits of the eight bytes that equal zero, the first byte in bit 0.
std::uint64_t zeroBytes(std::uint64_t eight) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t high =
        ~(((eight & low7) + low7) | eight | low7);  // bit 7 of each zero byte
    return (high >> 7) * 0x0102040810204080ull >> 56;
}

}  // namespace

// A small marker drawn and filled in its own colour, wholly on the screen: the rings
// and what the fill reaches are worked out in a 64-bit box and painted at once.
void filledCircle(Coord x, Coord y, Coord radius, int border) {
    const GraphicsState& state = graphicsState();
    const std::uint8_t index = colourIndex(border);
    if (!activeDrawingRecord && radius >= 0 && radius <= boxReach + 1 && state.colour == index &&
        state.fillColour == index && solidFillPattern(state.fillPattern) && x >= boxReach &&
        x + boxSide - boxReach <= screenWidth && y >= boxReach &&
        y + boxSide - boxReach <= screenHeight) {
        const MarkerShape& shape = markerShape(static_cast<int>(radius), state.thickness == 3);
        if (shape.usable) {
            std::uint8_t* const corner =
                mutableSurface().pixels.data() +
                static_cast<std::size_t>((y - boxReach) * screenWidth + x - boxReach);
            // The fill stops at pixels of the border colour, the rings' among them.
            static_assert(std::endian::native == std::endian::little);
            const std::uint64_t ink = std::uint64_t{0x0101010101010101} * index;
            std::array<std::uint64_t, boxSide> rows;
            std::uint64_t stops = shape.rings;
            for (int row = 0; row < boxSide; ++row) {
                std::memcpy(&rows[static_cast<std::size_t>(row)], corner + row * screenWidth, 8);
                stops |= zeroBytes(rows[static_cast<std::size_t>(row)] ^ ink) << (row * boxSide);
            }
            std::uint64_t reached = 0;
            if ((shape.seed & stops) == 0) {
                reached = shape.seed;
                for (std::uint64_t before = 0; before != reached;) {
                    before = reached;
                    reached = spread(reached) & shape.inside & ~stops;
                }
            }
            const std::uint64_t paint = shape.rings | reached;
            for (int row = 0; row < boxSide; ++row) {
                const std::uint64_t mask = rowPixels[paint >> (row * boxSide) & 0xFFu];
                std::uint64_t& eight = rows[static_cast<std::size_t>(row)];
                eight = (eight & ~mask) | (ink & mask);
                std::memcpy(corner + row * screenWidth, &eight, 8);
            }
            return;
        }
    }
    circle(x, y, radius);
    floodfill(x + 1, y + 1, border);
}
