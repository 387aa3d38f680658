#include "platform/graphics/graphics_snapshot.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/graphics/graphics_internal.h"

namespace {

constexpr int blockRows = 8;
static_assert(screenHeight % blockRows == 0);
constexpr std::size_t screenBytes = std::size_t{screenWidth} * screenHeight;

std::size_t rowStart(int y) { return static_cast<std::size_t>(y) * screenWidth; }

std::size_t rowsBytes(int first, int end) {
    return static_cast<std::size_t>(end - first) * screenWidth;
}

bool sameRows(const std::uint8_t* a, const std::uint8_t* b, int first, int end) {
    return std::memcmp(a + rowStart(first), b + rowStart(first), rowsBytes(first, end)) == 0;
}

// Compared a block of rows at a time, so that a difference near the top stops the
// comparison early (the address sanitizer checks every byte a memcmp is handed).
bool samePixels(const std::uint8_t* a, const std::uint8_t* b) {
    if (a == b) return true;
    for (int y = 0; y < screenHeight; y += blockRows)
        if (!sameRows(a, b, y, y + blockRows)) return false;
    return true;
}

// A whole screen's pixels. Never written while shared: the pixels of one screen number
// are the same for good, so snapshots of one number share them instead of a copy each.
struct ScreenPixels {
    std::uint8_t at[screenBytes];  // left as they come: every use writes them first
};
using Pixels = std::shared_ptr<ScreenPixels>;

// The screens taken lately, by number, while a snapshot still holds them.
struct Held {
    std::uint64_t number = 0;
    const ScreenPixels* data = nullptr;
    std::weak_ptr<ScreenPixels> pixels;
};

struct Store {
    std::array<Held, 16> held;
    std::size_t nextHeld = 0;
    // Screens no snapshot uses any more, kept for the next one: a fresh screen's memory
    // costs a page fault for each of its pages. There are never more than snapshots
    // have held at once.
    std::vector<Pixels> spares;
};

// Never destroyed: snapshots kept in statics of their own end after it.
Store& store() {
    static Store* const kept = new Store;
    return *kept;
}

Pixels heldScreen(std::uint64_t number) {
    for (const Held& h : store().held)
        if (h.number == number)
            if (Pixels pixels = h.pixels.lock()) return pixels;
    return nullptr;
}

void hold(std::uint64_t number, const Pixels& pixels) {
    Store& s = store();
    s.held[s.nextHeld] = {number, pixels.get(), pixels};
    s.nextHeld = (s.nextHeld + 1) % s.held.size();
}

// Before pixels are written over: they no longer hold the screen they were held for.
void forgetHeld(const ScreenPixels* data) {
    for (Held& h : store().held)
        if (h.data == data) h = {};
}

Pixels pixelsToWrite() {
    std::vector<Pixels>& spares = store().spares;
    if (spares.empty()) return Pixels(new ScreenPixels);
    Pixels pixels = std::move(spares.back());
    spares.pop_back();
    return pixels;
}

void release(Pixels& pixels) {
    std::vector<Pixels>& spares = store().spares;
    if (pixels && pixels.use_count() == 1) {
        forgetHeld(pixels.get());
        spares.push_back(std::move(pixels));
    }
    pixels.reset();
}

}  // namespace

struct GraphicsSnapshot::Kept {
    // By take: the whole screen. By takeChangesFrom: rows [firstRow, endRow) of it, outside
    // them it was as the base.
    Pixels screen;
    std::unique_ptr<std::uint8_t[]> rows;  // room for a whole screen, made at the first use
    int firstRow = 0, endRow = 0;
    int background = 0;
    GraphicsState state;
    // The screen taken, as a whole (base rows included), and a screen found to differ.
    std::uint64_t screenNumber = 0, differsFrom = 0;
};

GraphicsSnapshot::GraphicsSnapshot() = default;

GraphicsSnapshot::~GraphicsSnapshot() {
    if (kept_) release(kept_->screen);
}

GraphicsSnapshot::Kept& GraphicsSnapshot::kept() {
    if (!kept_) kept_ = std::make_unique<Kept>();
    return *kept_;
}

void GraphicsSnapshot::take() {
    Kept& k = kept();
    const std::uint64_t number = screenNumberNow();
    if (!k.screen || k.screenNumber != number) {
        if (Pixels shared = heldScreen(number)) {
            release(k.screen);
            k.screen = std::move(shared);
        } else {
            if (k.screen && k.screen.use_count() == 1) {
                forgetHeld(k.screen.get());
            } else {
                release(k.screen);
                k.screen = pixelsToWrite();
            }
            std::memcpy(k.screen->at, screenSurface().pixels.data(), screenBytes);
            hold(number, k.screen);
        }
    }
    k.firstRow = 0;
    k.endRow = screenHeight;
    k.background = screenSurface().background;
    k.state = graphicsState();
    k.screenNumber = number;
    k.differsFrom = 0;
    changesNothing_ = false;
}

void GraphicsSnapshot::takeChangesFrom(const GraphicsSnapshot& base) {
    Kept& k = kept();
    const Kept& b = *base.kept_;
    const std::uint8_t* const now = screenSurface().pixels.data();
    const std::uint8_t* const then = b.screen->at;
    // Whole blocks: rows of a block that did not change are kept all the same.
    int first = 0;
    while (first < screenHeight && sameRows(now, then, first, first + blockRows))
        first += blockRows;
    int end = screenHeight;
    while (end > first && sameRows(now, then, end - blockRows, end)) end -= blockRows;
    release(k.screen);
    if (first < end) {
        if (!k.rows) k.rows.reset(new std::uint8_t[screenBytes]);
        std::memcpy(k.rows.get(), now + rowStart(first), rowsBytes(first, end));
    }
    k.firstRow = first;
    k.endRow = end;
    k.background = screenSurface().background;
    k.state = graphicsState();
    changesNothing_ = first == end && k.background == b.background && k.state == b.state;
    if (first == end) knowScreenAs(b.screenNumber);
    k.screenNumber = screenNumberNow();
    k.differsFrom = 0;
}

bool GraphicsSnapshot::matchesNow() const {
    if (!kept_ || !kept_->screen) return false;
    Kept& k = *kept_;
    if (k.state != graphicsState() || k.background != screenSurface().background) return false;
    const std::uint64_t number = screenNumberNow();
    if (k.screenNumber == number) return true;
    if (k.differsFrom == number) return false;
    if (!samePixels(k.screen->at, screenSurface().pixels.data())) {
        k.differsFrom = number;
        return false;
    }
    // Found the same: the screen's number is taken over, as whatever made the screen
    // will most likely make it again.
    k.screenNumber = number;
    hold(number, k.screen);
    return true;
}

bool GraphicsSnapshot::screenKnownSame() const {
    return kept_ && screenKnownAs(kept_->screenNumber);
}

bool GraphicsSnapshot::sameAs(const GraphicsSnapshot& other) const {
    const Kept& a = *kept_;
    const Kept& b = *other.kept_;
    return a.state == b.state && a.background == b.background &&
           samePixels(a.screen->at, b.screen->at);
}

void GraphicsSnapshot::putBack() const {
    const Kept& k = *kept_;
    // A screen known to be the one taken already shows every pixel put back.
    if (!screenKnownAs(k.screenNumber)) {
        std::uint8_t* const screen = mutableSurface().pixels.data();
        if (k.screen)
            std::memcpy(screen, k.screen->at, screenBytes);
        else if (k.firstRow < k.endRow)
            std::memcpy(screen + rowStart(k.firstRow), k.rows.get(),
                        rowsBytes(k.firstRow, k.endRow));
    }
    setScreenBackground(k.background);
    graphicsState() = k.state;
    knowScreenAs(k.screenNumber);
}
