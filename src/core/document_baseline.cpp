/*
 * Keeps a full copy of the document and compares by value, so a change that is undone counts as
 * none.
 */
#include "core/document_baseline.h"

#include "core/document_state.h"
#include "platform/runtime/run_state.h"

namespace {
DocumentState kept;
const RunStateEntry keptEntry([] { kept = {}; });
}  // namespace

void markDocumentKept() { kept = document; }

bool documentHasUnsavedChanges() {
    DocumentState now = document;
    now.currentCurve = kept.currentCurve;
    return !(now == kept);
}
