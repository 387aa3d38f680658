#include "core/program_files.h"

TextFile documentFile;
