#pragma once
// The pending I/O result of the text-file services and the DOS numbers that errno
// values become. Private to the platform layer.

#include <string>

#include "platform/files/dos_error.h"

// Records a failure. The first failure stays until ioResult() reads it, so that a
// caller who checks only after several operations still learns of the earliest one.
void recordIoFailure(int dosNumber);

// errno of a failed open, create, rename or erase as a DOS number. Failed reads are
// always readFault and failed writes writeFault.
int dosErrorForOpen(int err);
// The same for an operation on the named entry: a missing folder on the way to it is
// "path not found" rather than "file not found".
int dosErrorForEntry(int err, const std::string& name);
