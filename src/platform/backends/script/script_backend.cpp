/*
 * Replays input from two queues: codes made from pointer events go out first, then script bytes,
 * and only the latter advance position_. A wait that finds both empty ends the run by exception.
 */
#include "platform/backends/script/script_backend.h"

#include <utility>

ScriptBackend::ScriptBackend(std::string keys, bool screenAvailable)
    : keys_(std::move(keys)), screenAvailable_(screenAvailable) {}

bool ScriptBackend::openScreen(const std::string& title) {
    title_ = title;
    screenOpen_ = screenAvailable_;
    return screenAvailable_;
}

void ScriptBackend::closeScreen() { screenOpen_ = false; }

// keyIndex counts script bytes: after one two-part key position_ is 2, so index 1 would put the
// event's codes between its halves.
void ScriptBackend::addPointerEvent(std::size_t keyIndex, PointerAction action, int x, int y) {
    pointerEvents_.push_back(PointerEvent{keyIndex, action, x, y});
}

unsigned char ScriptBackend::waitForKey(const Surface& surface) {
    // As in a window, a pointer event is taken only when no key is waiting.
    while (pointerCodes_.empty() && nextPointerEvent_ < pointerEvents_.size() &&
           pointerEvents_[nextPointerEvent_].keyIndex <= position_) {
        const PointerEvent& event = pointerEvents_[nextPointerEvent_++];
        for (const char c : pointerCodesAt(event.action, event.x, event.y))
            pointerCodes_.push_back(static_cast<unsigned char>(c));
    }
    const bool used = pointerCodes_.empty() && position_ >= keys_.size();
    if (used && take_) take_(surface);
    // Stored before the throw, so the last screen survives it; waits answered by pointer codes are
    // stored too.
    if (!take_ && (!finalOnly_ || used)) snapshots_.push_back(surface);
    if (used) throw ScriptEnded{};
    if (!pointerCodes_.empty()) {
        const unsigned char code = pointerCodes_.front();
        pointerCodes_.pop_front();
        return code;
    }
    return static_cast<unsigned char>(keys_[position_++]);
}

// Only adds up the time, without sleeping.
void ScriptBackend::delay(const Surface&, unsigned milliseconds) { totalDelay_ += milliseconds; }
