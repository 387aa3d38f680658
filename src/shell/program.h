#pragma once
// The top of tovra: start-up, the title screen, the main loop and the exit sequence.

// Graphics initialisation (or the message and exit code 1), the title screen,
// freeTextInput set, the help file named.
void startUp();
void showTitleScreen();
// Never returns; the program ends inside exitProgram or at a fatal stop.
[[noreturn]] void mainLoop();
// Acts only on "Konec" (slot 2) with Enter: the two "Konec programu ..." lines, exit 0.
void exitProgram();

// Runs the whole program from a clean state (every global zeroed as at process start)
// on the active back end and returns its exit code. Used by main and by the tests.
int runTovra();
