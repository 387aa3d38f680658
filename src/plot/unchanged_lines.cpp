/*
 * Keeps one bit per screen pixel, packed by column with 64 rows to a word, and the position the
 * next line starts from. After begin(), the calls must arrive in drawing order, since each one
 * updates the bits or the position that later ones rely on. lineTo and columnRun read the bits
 * before overwriting them to tell whether the call is redundant. Once tracking stops, both answer
 * false until the next begin().
 */
#include "plot/unchanged_lines.h"

#include <algorithm>

#include "platform/graphics/graphics.h"

namespace {

bool adjacent(ScreenPoint a, ScreenPoint b) {
    return a.x - b.x <= 1 && b.x - a.x <= 1 && a.y - b.y <= 1 && b.y - a.y <= 1;
}

bool onScreen(ScreenPoint p) {
    return p.x >= 0 && p.x < screenWidth && p.y >= 0 && p.y < screenHeight;
}

// Beyond this many pixels a box of unknown colour ends the knowing for the rest of
// the curve, so that no call costs more than a small box.
constexpr Coord largestForgotten = 64 * 64;

constexpr int wordsPerColumn = (screenHeight + 63) / 64;

std::size_t wordOf(Coord x, Coord y) {
    return static_cast<std::size_t>(x * wordsPerColumn + y / 64);
}

// The bits of rows top..bottom (within one word's 64 rows, top <= bottom) of a word.
std::uint64_t rowBits(Coord top, Coord bottom) {
    // Row 63 is taken apart because a shift by 64 is undefined. Rows 3..5 give 0x3F & ~0x7 = 0x38.
    const std::uint64_t upToBottom =
        bottom % 64 == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (bottom % 64 + 1)) - 1;
    return upToBottom & ~((std::uint64_t{1} << (top % 64)) - 1);
}

// Calls visit(word, bits) for each word of column x holding rows top..bottom.
template <typename Visit>
void forEachRowWord(Coord x, Coord top, Coord bottom, Visit visit) {
    // Rows 60..130 are visited as 60..63, 64..127 and 128..130; a visitor returning false ends the
    // walk early.
    for (Coord from = top; from <= bottom; from = (from / 64 + 1) * 64) {
        const Coord to = std::min(bottom, from / 64 * 64 + 63);
        if (!visit(wordOf(x, from), rowBits(from, to))) return;
    }
}

}  // namespace

Coord markerReach(const CurveSettings& curve) {
    const Coord thick = curve.thickLine ? 1 : 0;
    switch (curve.markerKind) {
        case 1:
        case 2: return Coord{curve.markerSize} + thick;
        default: return 0;
    }
}

void UnchangedLines::begin(Coord reach) {
    known_.assign(static_cast<std::size_t>(screenWidth * wordsPerColumn), 0);
    reach_ = reach;
    // Until colour() is called, -1 matches no Ink, so lines count as not being in the line colour.
    ink_ = -1;
    positionKnown_ = false;
    tracking_ = true;
}

bool UnchangedLines::known(Coord x, Coord y) const {
    return tracking_ && (known_[wordOf(x, y)] >> (y % 64) & 1u) != 0;
}

void UnchangedLines::set(Coord x, Coord y, bool lineColour) { setRows(x, y, y, lineColour); }

bool UnchangedLines::knownRows(Coord x, Coord top, Coord bottom) const {
    bool all = tracking_;
    if (all) {
        forEachRowWord(x, top, bottom, [&](std::size_t word, std::uint64_t bits) {
            all = (known_[word] & bits) == bits;
            return all;
        });
    }
    return all;
}

void UnchangedLines::setRows(Coord x, Coord top, Coord bottom, bool lineColour) {
    forEachRowWord(x, top, bottom, [&](std::size_t word, std::uint64_t bits) {
        known_[word] = lineColour ? known_[word] | bits : known_[word] & ~bits;
        return true;
    });
}

void UnchangedLines::forget(Coord x1, Coord y1, Coord x2, Coord y2) {
    if (!tracking_) return;
    const Coord left = std::max<Coord>(std::min(x1, x2), 0);
    const Coord right = std::min<Coord>(std::max(x1, x2), screenWidth - 1);
    const Coord top = std::max<Coord>(std::min(y1, y2), 0);
    const Coord bottom = std::min<Coord>(std::max(y1, y2), screenHeight - 1);
    if (left > right || top > bottom) return;
    // The area is taken after clipping to the screen: 64 by 64 is still cleared bit by bit, 65 by
    // 64 ends tracking.
    if ((right - left + 1) * (bottom - top + 1) > largestForgotten) {
        tracking_ = false;
        return;
    }
    // Column 0 yields the word offsets within a column; adding wordOf(x, 0) moves each to column
    // x, so the row masks are worked out once for the whole box.
    forEachRowWord(0, top, bottom, [&](std::size_t word, std::uint64_t bits) {
        for (Coord x = left; x <= right; ++x) known_[wordOf(x, 0) + word] &= ~bits;
        return true;
    });
}

void UnchangedLines::colour(Ink ink) { ink_ = static_cast<int>(ink); }

void UnchangedLines::move(ScreenPoint p) {
    position_ = p;
    positionKnown_ = true;
}

void UnchangedLines::pixel(ScreenPoint p, Ink ink) {
    if (tracking_ && onScreen(p)) set(p.x, p.y, ink == Ink::Line);
}

bool UnchangedLines::lineTo(ScreenPoint p) {
    const ScreenPoint from = position_;
    const bool fromKnown = positionKnown_;
    move(p);
    if (!tracking_ || !fromKnown) {
        // A line from an unknown start may have crossed any pixel, so no bit can be relied on
        // afterwards.
        if (!fromKnown) tracking_ = false;
        return false;
    }
    const bool lineColour = ink_ == static_cast<int>(Ink::Line);
    if (adjacent(from, p) && onScreen(from) && onScreen(p)) {
        // Must be read before the two set calls, which would otherwise make the answer true for
        // every line in the line colour.
        const bool unchanged = lineColour && known(from.x, from.y) && known(p.x, p.y);
        set(from.x, from.y, lineColour);
        set(p.x, p.y, lineColour);
        return unchanged;
    }
    // A longer line in the line colour makes nothing unknown; in another colour its
    // box is.
    if (!lineColour) forget(from.x, from.y, p.x, p.y);
    return false;
}

// Covers a line to (x, from) followed by a run along the column to `to`. While tracking, the
// column and both rows must be on screen, because setRows does not clip.
bool UnchangedLines::columnRun(Coord x, Coord from, Coord to) {
    bool unchanged = lineTo({x, from});
    const bool lineColour = ink_ == static_cast<int>(Ink::Line);
    const Coord top = std::min(from, to), bottom = std::max(from, to);
    // Asked again here because lineTo may just have ended tracking.
    if (tracking_) {
        unchanged = unchanged && knownRows(x, top, bottom);
        setRows(x, top, bottom, lineColour);
    }
    move({x, to});
    return tracking_ && unchanged;
}

void UnchangedLines::marker(ScreenPoint p) {
    forget(p.x - reach_, p.y - reach_, p.x + reach_, p.y + reach_);
    move(p);
}

void UnchangedLines::text(ScreenPoint at, std::string_view text) {
    if (!tracking_) return;
    // The current position stays as it was, unlike after a marker.
    const TextBox box = textbox(at.x, at.y, text);
    if (box.left <= box.right) forget(box.left, box.top, box.right, box.bottom);
}
