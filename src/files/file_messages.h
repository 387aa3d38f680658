#pragma once
// The one-line messages of the save and open commands about a document file.

#include <string>
#include <string_view>

// "Soubor " + the current directory + "\" + fileName + ending. The join always adds the
// backslash, even after a directory that already ends in a separator (the root).
std::string fileMessage(std::string_view fileName, std::string_view ending);
// Draws a message at the message line (30, 70) in the given colour.
void showFileMessage(int colour, std::string_view message);
// The row of full blocks that blots out part of a line in colour 0.
std::string fullBlocks(std::size_t count);
