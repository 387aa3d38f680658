#pragma once
// The one-line messages of the save and open commands about a document file.

#include <string>
#include <string_view>

// "Soubor " + the current directory + "/" + fileName + ending, the home directory shown
// as "~". The join always adds the "/", even after the root's own. When the message would
// run past the screen's right edge, the directory is cut from the left to "..." and its
// tail, so that the whole message, its last character included, is on the screen.
std::string fileMessage(std::string_view fileName, std::string_view ending);
// The directory as the messages show it: "~" for the home directory and in front of
// what lies below it; any other directory unchanged.
std::string shownDirectory(std::string_view directory, std::string_view home);
// Draws a message at the message line (30, 70) in the given colour.
void showFileMessage(int colour, std::string_view message);
// The row of full blocks that blots out part of a line in colour 0.
std::string fullBlocks(std::size_t count);
