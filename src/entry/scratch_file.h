#pragma once
// The scratch file "tovra.tmp" in the current directory, through which every number of
// the table editor and the reading grid becomes text and every typed text a number.
// It lives on documentFile. Every operation checks the I/O result and on any failure
// abandons the file and ends the program with the disk error's message and exit code
// 2; none of them returns after a failure.

#include <string>
#include <string_view>

inline constexpr std::string_view scratchFileName = "tovra.tmp";

// Binds documentFile to the scratch file's name.
void bindScratchFile();
// Creates the file anew. An existing entry of the name is removed first and the file is
// created exclusively without following links, so a link planted under the fixed name
// can neither redirect the write nor have its target deleted later.
void createScratchFile();
void openScratchFile();  // for reading from the first line
void closeScratchFile();
void deleteScratchFile();
void writeScratchLine(std::string_view text);  // the text and CR LF
std::string readScratchLine();
void skipScratchLine();  // reads a line as readScratchLine does, without keeping it
// Closes and deletes the scratch file if this program created it and has not yet deleted
// it, ignoring further failures. Used on the way out after a failure.
void abandonScratchFile();
