#pragma once
// Where the running program's executable lies, so that it can find the files installed
// beside it (the help file) wherever it was started from.

#include <string>

// The folder holding the running executable, as an absolute path without a trailing
// separator ("/" for the root folder itself); empty when the system cannot tell.
std::string programDirectory();
