/*
 * Halts by throwing, so local objects are destroyed on the way.
 */
#include "platform/runtime/halt.h"

void haltProgram(int exitCode) { throw ProgramHalt{exitCode}; }
