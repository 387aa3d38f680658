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

unsigned char ScriptBackend::waitForKey(const Surface& surface) {
    const bool used = position_ >= keys_.size();
    if (!finalOnly_ || used) snapshots_.push_back(surface);
    if (used) throw ScriptEnded{};
    return static_cast<unsigned char>(keys_[position_++]);
}

void ScriptBackend::delay(const Surface&, unsigned milliseconds) { totalDelay_ += milliseconds; }
