#include "platform/runtime/run_state.h"

#include <vector>

namespace {

// Made on first use, so that globals of any file may register during start-up.
std::vector<void (*)()>& registeredResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

RunStateEntry::RunStateEntry(void (*reset)()) { registeredResets().push_back(reset); }

void resetRunState() {
    for (void (*reset)() : registeredResets()) reset();
}
