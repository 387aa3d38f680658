#pragma once
// Ending the program with an exit code. It unwinds to main (or to the in-process driver
// of the tests), which returns the code; nothing is printed by the halt itself.

struct ProgramHalt {
    int exitCode;
};

[[noreturn]] void haltProgram(int exitCode);
