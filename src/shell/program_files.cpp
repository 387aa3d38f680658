/*
 * Holds the single definition of documentFile, alive for the whole run.
 */
#include "shell/program_files.h"

TextFile documentFile;
