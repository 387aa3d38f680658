#pragma once
// The document's stored fields line by line: the text that line n of a document file
// holds for the current document, and how a line read from a file goes back into its
// field. Lines are numbered 1 to 469 as in lineSchema.

#include <cstdint>
#include <string>
#include <string_view>

// The written form of line n (1 to 469) of the current document, without line end.
std::string documentLineText(int n);
// Stores the text of line n (1 to 469) into its field of the document as the loading
// pass reads it. Any text is taken: what holds no value gives 0, FALSE or empty.
void storeDocumentLine(int n, std::string_view line);

// A "Cislo" value as the low-order 64 bits of its two's complement: the first run of
// characters that are neither blanks nor control characters, an optional "-" and the
// decimal digits that follow; no digit gives 0 and the number ends at its first
// non-digit. Digits beyond 64 bits keep only the low-order bits, as storing into a
// narrower field does.
std::uint64_t parseCisloBits(std::string_view line);
