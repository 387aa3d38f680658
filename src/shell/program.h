#pragma once
// The top of tovra: start-up, the title screen, the main loop and the exit sequence.

#include <string>

// Graphics initialisation (or the message and exit code 1), the title screen,
// freeTextInput set, the help file named.
void startUp();
void showTitleScreen();
// Never returns; the program ends inside exitProgram or at a fatal stop. A start
// document (see openStartDocument) is opened in the first pass.
[[noreturn]] void mainLoop(const std::string& startDocument = {});
// The document named on the command line, opened in place of the start page's first
// command: its folder becomes the current directory, and it is opened as "Otevrit" opens
// a typed name (a bad file ends the program with exit code 2). Loaded, the document page
// follows; otherwise, after the "neexistuje!" message, the start page with "Otevrit"
// highlighted. An empty path does nothing.
void openStartDocument(const std::string& path);
// Acts only on "Konec" (slot 2) with Enter: the two "Konec programu ..." lines, exit 0.
void exitProgram();

// Runs the whole program from a clean state (every global zeroed as at process start)
// on the active back end and returns its exit code. Used by main and by the tests.
// While it runs, the back end can learn whether closing would lose unsaved changes.
int runTovra(const std::string& startDocument = {});
