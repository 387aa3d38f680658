#include "platform/graphics/repeated_drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/graphics_snapshot.h"

namespace {

// No colour index is 16: a pixel still 16 after the drawing was not written by it.
constexpr std::uint8_t unwritten = 16;

// The pixels a drawing wrote (unwritten where it wrote none) in the rectangle around
// them.
struct Picture {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool whole = false;  // every pixel of the rectangle written
    // Shown over the screen numbered shownOver, it made the screen numbered shownAs.
    std::uint64_t shownOver = 0, shownAs = 0;

    bool samePixels(const Picture& other) const {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height && pixels == other.pixels;
    }

    bool shownNow() const {
        const Surface& screen = screenSurface();
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* shown =
                &screen.pixels[static_cast<std::size_t>((top + y) * screenWidth + left)];
            const std::uint8_t* drawn = &pixels[static_cast<std::size_t>(y * width)];
            if (whole) {
                if (std::memcmp(shown, drawn, static_cast<std::size_t>(width)) != 0) return false;
                continue;
            }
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
};

// Draws onto a screen of unwritten pixels and keeps what was written; the screen is put
// back as it was, the settings are left as the drawing left them, and the background it
// left is told.
Picture learn(void (*draw)(), int& backgroundLeft) {
    GraphicsSnapshot screenThen;
    screenThen.take();
    mutableSurface().pixels.fill(unwritten);
    draw();
    const Surface& drawn = screenSurface();
    int x0 = screenWidth, y0 = screenHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (drawn.at(x, y) != unwritten) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Picture picture;
    if (x1 >= 0) {
        picture.left = x0;
        picture.top = y0;
        picture.width = x1 - x0 + 1;
        picture.height = y1 - y0 + 1;
    }
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(drawn.at(picture.left + x, picture.top + y));
    picture.whole =
        std::find(picture.pixels.begin(), picture.pixels.end(), unwritten) == picture.pixels.end();
    const GraphicsState after = graphicsState();
    backgroundLeft = drawn.background;
    screenThen.putBack();
    graphicsState() = after;
    return picture;
}

}  // namespace

namespace {
bool keepingRepeatedDrawings = true;
}  // namespace

void keepRepeatedDrawings(bool keep) { keepingRepeatedDrawings = keep; }

bool repeatedDrawingsKept() { return keepingRepeatedDrawings; }

// What the drawing did from one set of settings. Settings that differ only in what the
// drawing sets itself give the same picture, which they share, so that it makes the same
// screen from the same screen.
struct RepeatedDrawing::Outcome {
    bool made = false;
    GraphicsState before, after;
    std::shared_ptr<Picture> picture;
};

RepeatedDrawing::RepeatedDrawing(void (*draw)(), std::size_t settingsKept)
    : draw_(draw),
      outcomes_(std::make_unique<Outcome[]>(settingsKept)),
      outcomesKept_(settingsKept) {}

RepeatedDrawing::~RepeatedDrawing() = default;

void RepeatedDrawing::operator()() {
    // A drawing record wants every drawing call; a change of background shows on every
    // pixel.
    const int background = screenSurface().background;
    if (activeDrawingRecord != nullptr || !keepingRepeatedDrawings) {
        draw_();
        return;
    }
    Outcome* const begin = outcomes_.get();
    Outcome* const end = begin + outcomesKept_;
    Outcome* outcome = std::find_if(
        begin, end, [](const Outcome& o) { return o.made && o.before == graphicsState(); });
    if (outcome == end) {
        outcome = &outcomes_[nextOutcome_];
        nextOutcome_ = (nextOutcome_ + 1) % outcomesKept_;
        outcome->made = false;
        outcome->before = graphicsState();
        int backgroundLeft = background;
        auto picture = std::make_shared<Picture>(learn(draw_, backgroundLeft));
        outcome->after = graphicsState();
        if (backgroundLeft != background) {
            graphicsState() = outcome->before;
            draw_();
            return;
        }
        const Outcome* same = std::find_if(begin, end, [&](const Outcome& o) {
            return o.made && o.picture->samePixels(*picture);
        });
        outcome->picture = same != end ? same->picture : std::move(picture);
        outcome->made = true;
    }
    if (!outcome->picture->shownNow()) outcome->picture->show();
    graphicsState() = outcome->after;
}
