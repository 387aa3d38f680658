/*
 * Holds one query, asked afresh at each call and cleared by resetRunState so that no run inherits
 * it.
 */
#include "platform/runtime/unsaved_work.h"

#include "platform/runtime/run_state.h"

namespace {
bool (*unsavedWorkQuery)() = nullptr;
const RunStateEntry unsavedWorkQueryEntry([] { unsavedWorkQuery = nullptr; });
}  // namespace

void setUnsavedWorkQuery(bool (*query)()) { unsavedWorkQuery = query; }
bool hasUnsavedWork() { return unsavedWorkQuery != nullptr && unsavedWorkQuery(); }
