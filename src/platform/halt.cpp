/*
 * Halts by throwing the exit code to whoever catches ProgramHalt.
 */
#include "platform/halt.h"

void haltProgram(int exitCode) { throw ProgramHalt{exitCode}; }
