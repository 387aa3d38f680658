#pragma once
// Documents shared by the format tests: the default file as the format describes it
// line by line, and a document with every stored field away from its default.

#include <string>
#include <vector>

#include "core/document_state.h"

// The 469 lines that a freshly started program writes for its default document.
std::vector<std::string> defaultDocumentListing();
// The lines joined with CR LF after each one: the file's bytes.
std::string joinedWithLineEnds(const std::vector<std::string>& lines);

// Resets the document to the zeroed state of a freshly started program.
void zeroDocument();
// Fills the document with values away from every default, float values across the
// whole single-precision range included.
void fillRichDocument();
