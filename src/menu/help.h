#pragma once
// The "F1" box of every page and the help window read from the help file.

#include <string>

// The help file's name, given once at start-up; the file is opened at each F1, from the
// current directory, or else from the folder installed beside the program.
extern std::string helpFileName;

void serveHelpKey();
void drawHelpKeyBox();
// "[page,slot]" for the current page and highlighted slot.
std::string helpRecordKey();
