#pragma once
// The program's one text-file handle, bound in turn to a document file or to the
// scratch file "tovra.tmp", never to both at once.

#include "platform/files/text_file.h"

extern TextFile documentFile;
