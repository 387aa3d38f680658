#include "platform/graphics/repeated_drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/graphics_snapshot.h"

namespace {

// No colour index is 16: a pixel still 16 after the drawing was not written by it.
constexpr std::uint8_t unwritten = 16;

}  // namespace

// What the drawing did from one set of settings: the pixels it wrote (unwritten where
// it wrote none) in the rectangle around them, and the settings it left.
struct RepeatedDrawing::Outcome {
    bool made = false;
    GraphicsState before, after;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool whole = false;  // every pixel of the rectangle written
    // The pixels shown over the screen numbered shownOver made the screen numbered shownAs.
    std::uint64_t shownOver = 0, shownAs = 0;

    bool shownNow() const {
        const Surface& screen = screenSurface();
        if (whole) {
            for (int y = 0; y < height; ++y)
                if (std::memcmp(
                        &screen.pixels[static_cast<std::size_t>((top + y) * screenWidth + left)],
                        &pixels[static_cast<std::size_t>(y * width)],
                        static_cast<std::size_t>(width)) != 0)
                    return false;
            return true;
        }
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* shown =
                &screen.pixels[static_cast<std::size_t>((top + y) * screenWidth + left)];
            const std::uint8_t* drawn = &pixels[static_cast<std::size_t>(y * width)];
            for (int x = 0; x < width; ++x)
                if (drawn[x] != unwritten && drawn[x] != shown[x]) return false;
        }
        return true;
    }

    void show() {
        if (width == 0) return;
        // The same pixels over a known screen make a screen known as well.
        const bool overKnown = screenKnownAs(shownOver);
        const std::uint64_t over = screenNumberNow();
        Surface& screen = mutableSurface();
        for (int y = 0; y < height; ++y) {
            std::uint8_t* shown =
                &screen.pixels[static_cast<std::size_t>((top + y) * screenWidth + left)];
            const std::uint8_t* drawn = &pixels[static_cast<std::size_t>(y * width)];
            for (int x = 0; x < width; ++x)
                if (drawn[x] != unwritten) shown[x] = drawn[x];
        }
        if (!overKnown) {
            shownOver = over;
            shownAs = newScreenNumber();
        }
        knowScreenAs(shownAs);
    }

    // Draws onto a screen of unwritten pixels, keeps what was written and the settings
    // left, and puts the screen and the settings back as they were.
    void learn(void (*draw)()) {
        GraphicsSnapshot screenThen;
        screenThen.take();
        before = graphicsState();
        Surface& screen = mutableSurface();
        const int background = screen.background;
        screen.pixels.fill(unwritten);
        draw();
        after = graphicsState();
        made = screenSurface().background == background;
        int x0 = screenWidth, y0 = screenHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (screenSurface().at(x, y) != unwritten) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        left = x1 < 0 ? 0 : x0;
        top = y1 < 0 ? 0 : y0;
        width = x1 < 0 ? 0 : x1 - x0 + 1;
        height = y1 < 0 ? 0 : y1 - y0 + 1;
        pixels.assign(static_cast<std::size_t>(width * height), unwritten);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y * width + x)] =
                    screenSurface().at(left + x, top + y);
        whole = std::find(pixels.begin(), pixels.end(), unwritten) == pixels.end();
        shownOver = shownAs = 0;
        screenThen.putBack();
    }
};

RepeatedDrawing::RepeatedDrawing(void (*draw)(), std::size_t settingsKept)
    : draw_(draw),
      outcomes_(std::make_unique<Outcome[]>(settingsKept)),
      outcomesKept_(settingsKept) {}

RepeatedDrawing::~RepeatedDrawing() = default;

void RepeatedDrawing::operator()() {
    // A drawing record wants every drawing call.
    if (activeDrawingRecord != nullptr) {
        draw_();
        return;
    }
    Outcome* const end = outcomes_.get() + outcomesKept_;
    Outcome* outcome = std::find_if(outcomes_.get(), end, [](const Outcome& o) {
        return o.made && o.before == graphicsState();
    });
    if (outcome == end) {
        outcome = &outcomes_[nextOutcome_];
        nextOutcome_ = (nextOutcome_ + 1) % outcomesKept_;
        outcome->learn(draw_);
        if (!outcome->made) {
            // A drawing that sets the background is simply made.
            draw_();
            return;
        }
    }
    if (!outcome->shownNow()) outcome->show();
    graphicsState() = outcome->after;
}
