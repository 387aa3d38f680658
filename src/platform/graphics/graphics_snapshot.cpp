#include "platform/graphics/graphics_snapshot.h"

#include <cstring>

#include "platform/graphics/graphics_internal.h"

namespace {

constexpr int blockRows = 8;
static_assert(screenHeight % blockRows == 0);

const std::uint8_t* rowOf(const Surface& surface, int y) {
    return surface.pixels.data() + static_cast<std::size_t>(y) * screenWidth;
}

bool sameRows(const Surface& a, const Surface& b, int first, int end) {
    return std::memcmp(rowOf(a, first), rowOf(b, first),
                       static_cast<std::size_t>(end - first) * screenWidth) == 0;
}

// Compared a block of rows at a time, so that a difference near the top stops the
// comparison early (the address sanitizer checks every byte a memcmp is handed).
bool samePixels(const Surface& a, const Surface& b) {
    for (int y = 0; y < screenHeight; y += blockRows)
        if (!sameRows(a, b, y, y + blockRows)) return false;
    return true;
}

}  // namespace

struct GraphicsSnapshot::Kept {
    Surface surface;
    GraphicsState state;
    // Rows [firstRow, endRow) of surface hold the screen taken; outside them it was as
    // the base of takeChangesFrom.
    int firstRow = 0, endRow = screenHeight;
    // The screen taken, as a whole (base rows included), and a screen found to differ.
    std::uint64_t screenNumber = 0, differsFrom = 0;
};

GraphicsSnapshot::GraphicsSnapshot() : kept_(std::make_unique<Kept>()) {}

GraphicsSnapshot::~GraphicsSnapshot() = default;

void GraphicsSnapshot::take() {
    kept_->surface = screenSurface();
    kept_->state = graphicsState();
    kept_->firstRow = 0;
    kept_->endRow = screenHeight;
    kept_->screenNumber = screenNumberNow();
    kept_->differsFrom = 0;
    changesNothing_ = false;
}

void GraphicsSnapshot::takeChangesFrom(const GraphicsSnapshot& base) {
    const Surface& now = screenSurface();
    const Surface& then = base.kept_->surface;
    // Whole blocks: rows of a block that did not change are copied all the same.
    int first = 0;
    while (first < screenHeight && sameRows(now, then, first, first + blockRows))
        first += blockRows;
    int end = screenHeight;
    while (end > first && sameRows(now, then, end - blockRows, end)) end -= blockRows;
    kept_->firstRow = first;
    kept_->endRow = end;
    if (first < end)
        std::memcpy(kept_->surface.pixels.data() + static_cast<std::size_t>(first) * screenWidth,
                    rowOf(now, first), static_cast<std::size_t>(end - first) * screenWidth);
    kept_->surface.background = now.background;
    kept_->state = graphicsState();
    changesNothing_ =
        first == end && now.background == then.background && kept_->state == base.kept_->state;
    if (first == end) knowScreenAs(base.kept_->screenNumber);
    kept_->screenNumber = screenNumberNow();
    kept_->differsFrom = 0;
}

bool GraphicsSnapshot::matchesNow() const {
    const Surface& now = screenSurface();
    if (kept_->state != graphicsState() || kept_->surface.background != now.background)
        return false;
    const std::uint64_t number = screenNumberNow();
    if (kept_->screenNumber == number) return true;
    if (kept_->differsFrom == number) return false;
    if (!samePixels(kept_->surface, now)) {
        kept_->differsFrom = number;
        return false;
    }
    // Found the same: the screen's number is taken over, as whatever made the screen
    // will most likely make it again.
    kept_->screenNumber = number;
    return true;
}

bool GraphicsSnapshot::screenKnownSame() const { return screenKnownAs(kept_->screenNumber); }

bool GraphicsSnapshot::sameAs(const GraphicsSnapshot& other) const {
    return kept_->state == other.kept_->state &&
           kept_->surface.background == other.kept_->surface.background &&
           kept_->surface.pixels == other.kept_->surface.pixels;
}

void GraphicsSnapshot::putBack() const {
    Surface& screen = mutableSurface();
    const int first = kept_->firstRow, end = kept_->endRow;
    if (first < end)
        std::memcpy(screen.pixels.data() + static_cast<std::size_t>(first) * screenWidth,
                    rowOf(kept_->surface, first),
                    static_cast<std::size_t>(end - first) * screenWidth);
    screen.background = kept_->surface.background;
    graphicsState() = kept_->state;
    knowScreenAs(kept_->screenNumber);
}
