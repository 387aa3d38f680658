#include "plot/painted_over.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"

namespace {

// Whether the record's calls light the same pixels in the same inks for both curves:
// everything the replay takes from a curve but its colour is the same.
bool samePainting(const CurveSettings& a, const CurveSettings& b) {
    return curveLineStyle(a) == curveLineStyle(b) && (a.thickLine != 0) == (b.thickLine != 0) &&
           a.markerKind == b.markerKind && a.markerSize == b.markerSize &&
           (a.fillMarker != 0) == (b.fillMarker != 0);
}

// Whether the curve's markers are flood-filled, the one call that reads the screen.
bool fillsMarkers(const CurveSettings& curve) {
    return curve.markerKind == 1 && curve.fillMarker != 0 && curve.markerSize > 1;
}

// The index a colour is kept as on the screen: its low four bits.
int screenIndex(int colour) { return colour & 15; }

}  // namespace

void PaintedOver::recordChanged() {
    readsKnown_ = false;
    coloursKnown_ = false;
}

bool PaintedOver::findReads(std::uint16_t size, bool thick) {
    if (readsKnown_ && readsSize_ == size && readsThick_ == thick) return readsBounded_;
    readsKnown_ = true;
    readsSize_ = size;
    readsThick_ = thick;
    coloursKnown_ = false;
    readsBounded_ = false;
    const std::uint64_t inside = filledCircleInside(size, thick);
    if (inside == 0) return false;
    reads_.assign(static_cast<std::size_t>(screenWidth * screenHeight), 0);
    readPixels_.clear();
    std::vector<ScreenPoint> offsets;  // of the inside from the centre
    for (int bit = 0; bit < 64; ++bit)
        if ((inside >> bit & 1u) != 0) offsets.push_back({bit % 8 - 3, bit / 8 - 3});
    bool bounded = true;
    forEachMarker(*record_, [&](ScreenPoint p, Ink ink, bool outlineOfInk) {
        // A fill stops at its rings only when they are drawn in the colour it stops at.
        if (ink != Ink::Line || !outlineOfInk) bounded = false;
        if (!bounded || p.x < -4 || p.x > screenWidth + 3 || p.y < -4 || p.y > screenHeight + 3)
            return;
        for (const ScreenPoint d : offsets) {
            const Coord x = p.x + d.x, y = p.y + d.y;
            if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) continue;
            const auto at = static_cast<std::size_t>(y * screenWidth + x);
            if (reads_[at] != 0) continue;
            reads_[at] = 1;
            readPixels_.push_back(static_cast<std::uint32_t>(at));
        }
    });
    readsBounded_ = bounded;
    return bounded;
}

bool PaintedOver::mayCover(const CurveSettings& curve, const CurveSettings& next) {
    if (!samePainting(curve, next)) return false;
    // With no fill nothing reads the screen: the second curve lights every pixel the
    // first one does, last.
    if (!fillsMarkers(curve)) return true;
    // The second curve's fills must stop only at its own line-coloured pixels: not at
    // red ones, nor at the first curve's.
    const int second = screenIndex(next.lineColour);
    return second != screenIndex(redInkColour) && screenIndex(curve.lineColour) != second;
}

bool PaintedOver::coveredBy(const CurveSettings& curve, const CurveSettings& next) {
    if (!mayCover(curve, next)) return false;
    if (!fillsMarkers(curve)) return true;
    if (!findReads(curve.markerSize, curve.thickLine != 0)) return false;
    if (!coloursKnown_) {
        const auto& pixels = screenSurface().pixels;
        std::uint32_t colours = 0;
        for (const std::uint32_t at : readPixels_) colours |= std::uint32_t{1} << pixels[at];
        colours_ = colours;
        coloursKnown_ = true;
    }
    // Neither curve's fills may meet its own colour where the other curve's calls could
    // have left it. A red first curve paints all in one colour, at which its fills stop,
    // red from before too: they stay within the pixels the second curve lights.
    const int first = screenIndex(curve.lineColour);
    std::uint32_t either = std::uint32_t{1} << screenIndex(next.lineColour);
    if (first != screenIndex(redInkColour)) either |= std::uint32_t{1} << first;
    return (colours_ & either) == 0;
}
