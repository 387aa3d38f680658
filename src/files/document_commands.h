#pragma once
// The save and open commands of the document and start pages, and their prompt.

#include <string>

// Document page slot 1 with Enter; in every case ends with centred text and a cleared screen.
void saveDocument();
// Start page slot 1 with Enter.
void openDocument();
std::string promptFileName();
bool isFileNameKey(unsigned char key);
