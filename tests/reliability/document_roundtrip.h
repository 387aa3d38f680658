#pragma once
// Documents built line by line from the default document, and the road every document
// that passes the check must survive: opened, drawn, saved under a new name, and that
// file opened and saved once more.

#include <string>
#include <vector>

// Lines 1 to 469 of the default document, without line ends.
std::vector<std::string> defaultDocumentLines();
// The lines joined with CR LF after each.
std::string documentBytes(const std::vector<std::string>& lines);

// Opens "<name>.tov" from the start page, draws its chart ("Vytvorit"), closes the chart
// and saves the document as "neu"; then opens "neu.tov" and saves it as "neu2". Returns
// "" when the program went on through all of it, "neu.tov" passed the check and
// "neu2.tov" is the same file, byte for byte; otherwise what went wrong.
std::string openDrawSaveReopen(const std::string& name);
