// Fill patterns, filled bars, bars with an outline, and flood fill.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"

namespace {

using Pattern = std::array<std::uint8_t, 8>;  // rows y mod 8, bit 7 is x mod 8 = 0

constexpr Pattern emptyFill = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr Pattern solidFill = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// Horizontal lines: two rows on, two rows off.
constexpr Pattern lineFill = {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00};
// Thin slashes, one pixel wide, rising to the right.
constexpr Pattern thinSlashFill = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
// Thin backslashes, falling to the right.
constexpr Pattern thinBackslashFill = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

const Pattern& patternOf(int fillPattern) {
    switch (fillPattern) {
        case 0: return emptyFill;
        case 2: return lineFill;
        case 3: return thinSlashFill;
        case 6: return thinBackslashFill;
        default: return solidFill;
    }
}

const Pattern& currentPattern() { return patternOf(graphicsState().fillPattern); }

struct Box {
    Coord left, top, right, bottom;
};

Box normalised(Coord x1, Coord y1, Coord x2, Coord y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The inclusive rectangle cut to the screen; false when nothing of it is visible.
bool clipToScreen(Wide& x1, Wide& y1, Wide& x2, Wide& y2) {
    x1 = std::max<Wide>(x1, 0);
    y1 = std::max<Wide>(y1, 0);
    x2 = std::min<Wide>(x2, screenWidth - 1);
    y2 = std::min<Wide>(y2, screenHeight - 1);
    return x1 <= x2 && y1 <= y2;
}

void fillPatternRectClipped(Wide x1, Wide y1, Wide x2, Wide y2) {
    if (!clipToScreen(x1, y1, x2, y2)) return;
    // The fill colour where the 8 x 8 pattern, aligned to the screen, has a bit, else
    // index 0; the pattern and colour looked up once per bar, as the icon pages paint
    // whole screens of bars on every key. Everything the rows need is held in locals,
    // which no store to the pixels can change.
    const Pattern& pattern = currentPattern();
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t rows;  // row y & 7 in byte y & 7
    std::memcpy(&rows, pattern.data(), sizeof rows);
    const std::uint8_t colour = colourIndex(graphicsState().fillColour);
    const int left = static_cast<int>(x1), right = static_cast<int>(x2);
    const int top = static_cast<int>(y1), bottom = static_cast<int>(y2);
    const auto width = static_cast<std::size_t>(right - left + 1);
    std::uint8_t* line =
        mutableSurface().pixels.data() + static_cast<std::size_t>(top * screenWidth + left);
    // A bar of one colour as wide as the screen: its rows follow each other, one fill.
    const bool uniform = rows == 0 || rows == ~std::uint64_t{0};
    if (uniform && width == screenWidth) {
        std::memset(line, rows == 0 ? 0 : colour,
                    static_cast<std::size_t>(bottom - top + 1) * screenWidth);
        return;
    }
    for (int y = top; y <= bottom; ++y, line += screenWidth) {
        const auto row = static_cast<unsigned>(rows >> (8 * (y & 7)) & 0xFF);
        // Solid and empty rows, most of every page, are one run each; a one-pixel column
        // (every icon's frame has two) is one store a row.
        if (row == 0 || row == 0xFFu) {
            const std::uint8_t value = row == 0 ? 0 : colour;
            if (width == 1)
                *line = value;
            else
                fillRun(line, width, value);
            continue;
        }
        std::array<std::uint8_t, 8> tile{};
        for (unsigned i = 0; i < 8; ++i) tile[i] = (row & (0x80u >> i)) != 0 ? colour : 0;
        for (int x = left; x <= right; ++x) line[x - left] = tile[static_cast<std::size_t>(x & 7)];
    }
}

}  // namespace

bool solidFillPattern(int fillPattern) { return &patternOf(fillPattern) == &solidFill; }

std::uint8_t fillPatternRow(int fillPattern, int y) {
    return patternOf(fillPattern)[static_cast<std::size_t>(y & 7)];
}

void fillRectClipped(Wide x1, Wide y1, Wide x2, Wide y2, std::uint8_t index) {
    if (!clipToScreen(x1, y1, x2, y2)) return;
    std::uint8_t* const pixels = mutableSurface().pixels.data();
    const auto left = static_cast<std::size_t>(x1);
    const auto width = static_cast<std::size_t>(x2 - x1 + 1);
    for (int y = static_cast<int>(y1); y <= static_cast<int>(y2); ++y)
        fillRun(pixels + static_cast<std::size_t>(y) * screenWidth + left, width, index);
}

namespace {

// A bar over the whole screen in index 0, outline included, leaves it blank as
// cleardevice does: every pattern fills with the fill colour and index 0.
void knowBlankIfCovered(const Box& b, bool outlined) {
    const GraphicsState& state = graphicsState();
    if (b.left <= 0 && b.top <= 0 && b.right >= screenWidth - 1 && b.bottom >= screenHeight - 1 &&
        colourIndex(state.fillColour) == 0 && (!outlined || colourIndex(state.colour) == 0))
        knowScreenAs(blankScreenNumber);
}

}  // namespace

void bar(Coord x1, Coord y1, Coord x2, Coord y2) {
    if (activeDrawingRecord) recordBar(x1, y1, x2, y2);
    const Box box = normalised(x1, y1, x2, y2);
    fillPatternRectClipped(box.left, box.top, box.right, box.bottom);
    knowBlankIfCovered(box, false);
}

namespace {

// Every pixel of the box's edge: its top and bottom rows, its left and right columns.
void outlineOnScreen(const Box& b, std::uint8_t index) {
    const auto width = static_cast<std::size_t>(b.right - b.left + 1);
    const auto rows = static_cast<int>(b.bottom - b.top);
    std::uint8_t* at =
        mutableSurface().pixels.data() + static_cast<std::size_t>(b.top * screenWidth + b.left);
    fillRun(at, width, index);
    if (rows == 0) return;
    for (int row = 1; row < rows; ++row) {
        at += screenWidth;
        at[0] = index;
        at[width - 1] = index;
    }
    fillRun(at + screenWidth, width, index);
}

}  // namespace

// The outline goes left to right and top to bottom, so that each side starts its
// pattern at its top or left end. A bar of no width or no height is one line, drawn
// once. With a depth, the right side and, when `top` is set, the top of the bar are
// drawn receding at 45 degrees up and to the right by `depth` pixels.
void bar3d(Coord x1, Coord y1, Coord x2, Coord y2, Coord depth, bool top) {
    if (activeDrawingRecord) recordBar3d(x1, y1, x2, y2, depth, top);
    const Box b = normalised(x1, y1, x2, y2);
    fillPatternRectClipped(b.left, b.top, b.right, b.bottom);
    const GraphicsState& state = graphicsState();
    if (state.linePattern == 0xFFFF && state.thickness != 3 && b.left >= 0 &&
        b.right < screenWidth && b.top >= 0 && b.bottom < screenHeight) {
        // Solid thin sides wholly on the screen, as every icon's frame: the pixels of the
        // four lines, without working out each line.
        outlineOnScreen(b, colourIndex(state.colour));
    } else if (b.left == b.right || b.top == b.bottom) {
        styledLine(b.left, b.top, b.right, b.bottom);
    } else {
        styledLine(b.left, b.top, b.right, b.top);
        styledLine(b.left, b.bottom, b.right, b.bottom);
        styledLine(b.left, b.top, b.left, b.bottom);
        styledLine(b.right, b.top, b.right, b.bottom);
    }
    if (depth <= 0) {
        knowBlankIfCovered(b, true);
        return;
    }
    // Saturating, so that a depth that would leave the 64-bit plane stays defined.
    const auto shifted = [](Coord value, Coord by, bool up) {
        const Wide result = up ? Wide{value} - by : Wide{value} + by;
        return static_cast<Coord>(std::clamp<Wide>(result, INT64_MIN, INT64_MAX));
    };
    const Coord backRight = shifted(b.right, depth, false);
    const Coord backLeft = shifted(b.left, depth, false);
    const Coord backTop = shifted(b.top, depth, true);
    const Coord backBottom = shifted(b.bottom, depth, true);
    styledLine(b.right, b.bottom, backRight, backBottom);
    styledLine(backRight, backTop, backRight, backBottom);
    if (top) {
        styledLine(b.left, b.top, backLeft, backTop);
        styledLine(backLeft, backTop, backRight, backTop);
        styledLine(b.right, b.top, backRight, backTop);
    }
    knowBlankIfCovered(b, true);
}

// Fills the 4-connected region of pixels not of index `border` that holds the seed.
// The region is found by painting it in the border colour, which also marks where the
// fill has been: a painted pixel is closed to it exactly as a marked one would be, and
// one not yet reached still holds its own colour. A marker filled solid in its own
// outline colour is then done; any other style paints the spans found once more.
void floodfill(Coord x, Coord y, int border) {
    if (!onScreen(x, y)) return;
    const std::uint8_t borderIndex = colourIndex(border);
    const Surface& surface = screenSurface();
    if (activeDrawingRecord) recordFloodFill(x, y, border);
    if (surface.at(static_cast<int>(x), static_cast<int>(y)) == borderIndex) return;

    struct Span {
        int y, left, right;
    };
    static std::vector<std::uint32_t> stack;
    static std::vector<Span> spans;
    stack.clear();
    spans.clear();
    std::uint8_t* const pixels = mutableSurface().pixels.data();
    const Pattern& pattern = currentPattern();
    const std::uint8_t colour = colourIndex(graphicsState().fillColour);
    const bool paintedAsFound = pattern == solidFill && colour == borderIndex;

    // Row by row: a seed grows to the whole run of pixels that are not the border, and
    // every run touching it above or below gets a seed. Eight pixels are looked at a time
    // where they are all the border or none of them is; the lambdas hold copies, which no
    // store to the pixels can change.
    const std::uint64_t borderWord = 0x0101010101010101u * borderIndex;
    const auto eightApart = [pixels, borderWord](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, pixels + at, 8);
        return word ^ borderWord;  // a zero byte: a border pixel
    };
    const auto noBorder = [](std::uint64_t apart) {
        return ((apart - 0x0101010101010101u) & ~apart & 0x8080808080808080u) == 0;
    };
    const auto seedRuns = [pixels, borderIndex, eightApart, noBorder](std::size_t row, int left,
                                                                      int right) {
        bool inRun = false;
        int px = left;
        while (px <= right) {
            const std::size_t at = row + static_cast<std::size_t>(px);
            const int end = std::min(px + 8, right + 1);
            if (end - px == 8) {
                const std::uint64_t apart = eightApart(at);
                if (apart == 0 || noBorder(apart)) {
                    if (apart != 0 && !inRun) stack.push_back(static_cast<std::uint32_t>(at));
                    inRun = apart != 0;
                    px = end;
                    continue;
                }
            }
            for (; px < end; ++px) {
                const std::size_t pixel = row + static_cast<std::size_t>(px);
                const bool now = pixels[pixel] != borderIndex;
                if (now && !inRun) stack.push_back(static_cast<std::uint32_t>(pixel));
                inRun = now;
            }
        }
    };
    stack.push_back(static_cast<std::uint32_t>(y * screenWidth + x));
    while (!stack.empty()) {
        const std::uint32_t at = stack.back();
        stack.pop_back();
        if (pixels[at] == borderIndex) continue;
        const int py = static_cast<int>(at / screenWidth);
        const std::size_t row = static_cast<std::size_t>(py) * screenWidth;
        int left = static_cast<int>(at % screenWidth);
        int right = left;
        while (left >= 8 && noBorder(eightApart(row + static_cast<std::size_t>(left - 8))))
            left -= 8;
        while (left > 0 && pixels[row + static_cast<std::size_t>(left - 1)] != borderIndex) --left;
        while (right + 8 < screenWidth &&
               noBorder(eightApart(row + static_cast<std::size_t>(right + 1))))
            right += 8;
        while (right < screenWidth - 1 &&
               pixels[row + static_cast<std::size_t>(right + 1)] != borderIndex)
            ++right;
        fillRun(pixels + row + static_cast<std::size_t>(left),
                static_cast<std::size_t>(right - left + 1), borderIndex);
        if (activeDrawingRecord) recordFillSpan(py, left, right);
        if (!paintedAsFound) spans.push_back({py, left, right});
        if (py > 0) seedRuns(row - screenWidth, left, right);
        if (py < screenHeight - 1) seedRuns(row + screenWidth, left, right);
    }
    for (const Span& span : spans) {
        const unsigned bits = pattern[static_cast<std::size_t>(span.y & 7)];
        std::uint8_t* const line = pixels + static_cast<std::size_t>(span.y) * screenWidth;
        if (bits == 0 || bits == 0xFFu) {
            fillRun(line + span.left, static_cast<std::size_t>(span.right - span.left + 1),
                    bits == 0 ? 0 : colour);
            continue;
        }
        for (int px = span.left; px <= span.right; ++px)
            line[px] = (bits & (0x80u >> static_cast<unsigned>(px & 7))) != 0 ? colour : 0;
    }
}
