#pragma once
// The document as it was last opened, saved or made new, so that closing the program can
// tell whether the user would lose changes. Only stored fields count: moving to another
// curve (currentCurve) changes nothing a file would hold.

// The document as it now stands is what the user has kept.
void markDocumentKept();
// Whether a stored field differs from what was last kept.
bool documentHasUnsavedChanges();
