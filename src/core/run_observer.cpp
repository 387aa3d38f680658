/*
 * Holds a borrowed pointer; setting another observer replaces it without deleting it.
 */
#include "core/run_observer.h"

namespace {
RunObserver* current = nullptr;
}  // namespace

RunObserver* runObserver() { return current; }
void setRunObserver(RunObserver* observer) { current = observer; }
