/*
 * Remembers what a drawing left behind, in a fixed array of slots, each keyed by the settings,
 * background and inputs the drawing started with. A call whose key matches a slot puts that
 * snapshot back; otherwise the drawing runs and its result replaces the least recently used slot.
 * A counter raised on each hit and each store gives the order of use.
 */
#include "platform/graphics/cleared_drawing.h"

#include <algorithm>
#include <string>

#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/graphics_snapshot.h"
#include "platform/graphics/repeated_drawing.h"

struct ClearedDrawing::Outcome {
    bool made = false;
    unsigned lastUse = 0;
    std::string inputs;
    GraphicsState before;
    int backgroundBefore = 0;
    GraphicsSnapshot after;
};

ClearedDrawing::ClearedDrawing(Start start, std::size_t startsKept)
    : start_(start),
      outcomes_(std::make_unique<Outcome[]>(startsKept)),
      outcomesKept_(startsKept) {}

// Defined here because deleting the array needs Outcome to be complete.
ClearedDrawing::~ClearedDrawing() = default;

void ClearedDrawing::operator()(std::string_view inputs, void (*draw)()) {
    // A drawing record wants every drawing call.
    if (activeDrawingRecord != nullptr || !repeatedDrawingsKept() || outcomesKept_ == 0 ||
        (start_ == Start::OnBlank && !screenKnownAs(blankScreenNumber))) {
        draw();
        return;
    }
    // Copied before drawing, since draw() may change the settings and the key must describe the
    // start.
    const GraphicsState before = graphicsState();
    const int backgroundBefore = screenSurface().background;
    Outcome* const begin = outcomes_.get();
    Outcome* const end = begin + outcomesKept_;
    Outcome* const kept = std::find_if(begin, end, [&](const Outcome& outcome) {
        return outcome.made && outcome.before == before &&
               outcome.backgroundBefore == backgroundBefore && outcome.inputs == inputs;
    });
    if (kept != end) {
        kept->lastUse = ++lastUse_;
        kept->after.putBack();
        return;
    }
    // Unfilled slots have lastUse 0 and the counter hands out 1 first, so they go before kept
    // ones.
    Outcome& outcome = *std::min_element(
        begin, end, [](const Outcome& a, const Outcome& b) { return a.lastUse < b.lastUse; });
    // Kept only once the drawing has ended normally; until then the outcome there stays.
    draw();
    outcome.inputs.assign(inputs);
    outcome.before = before;
    outcome.backgroundBefore = backgroundBefore;
    outcome.after.take();
    outcome.lastUse = ++lastUse_;
    outcome.made = true;
}
