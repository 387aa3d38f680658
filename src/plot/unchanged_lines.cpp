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
    known_.assign(static_cast<std::size_t>(screenWidth * screenHeight), 0);
    reach_ = reach;
    ink_ = -1;
    positionKnown_ = false;
    tracking_ = true;
}

bool UnchangedLines::known(Coord x, Coord y) const {
    return tracking_ && known_[static_cast<std::size_t>(y * screenWidth + x)] != 0;
}

void UnchangedLines::set(Coord x, Coord y, bool lineColour) {
    known_[static_cast<std::size_t>(y * screenWidth + x)] = lineColour ? 1 : 0;
}

void UnchangedLines::forget(Coord x1, Coord y1, Coord x2, Coord y2) {
    if (!tracking_) return;
    const Coord left = std::max<Coord>(std::min(x1, x2), 0);
    const Coord right = std::min<Coord>(std::max(x1, x2), screenWidth - 1);
    const Coord top = std::max<Coord>(std::min(y1, y2), 0);
    const Coord bottom = std::min<Coord>(std::max(y1, y2), screenHeight - 1);
    if (left > right || top > bottom) return;
    if ((right - left + 1) * (bottom - top + 1) > largestForgotten) {
        tracking_ = false;
        return;
    }
    for (Coord y = top; y <= bottom; ++y) {
        std::fill_n(known_.begin() + static_cast<std::ptrdiff_t>(y * screenWidth + left),
                    right - left + 1, std::uint8_t{0});
    }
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
        if (!fromKnown) tracking_ = false;
        return false;
    }
    const bool lineColour = ink_ == static_cast<int>(Ink::Line);
    if (adjacent(from, p) && onScreen(from) && onScreen(p)) {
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

bool UnchangedLines::columnRun(Coord x, Coord from, Coord to) {
    bool unchanged = lineTo({x, from});
    const bool lineColour = ink_ == static_cast<int>(Ink::Line);
    const Coord top = std::min(from, to), bottom = std::max(from, to);
    if (tracking_) {
        for (Coord y = top; y <= bottom; ++y) {
            unchanged = unchanged && known(x, y);
            set(x, y, lineColour);
        }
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
    const TextBox box = textbox(at.x, at.y, text);
    if (box.left <= box.right) forget(box.left, box.top, box.right, box.bottom);
}
