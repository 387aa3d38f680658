#pragma once
// The pending I/O result of the text-file services and the DOS numbers that errno
// values become. Private to the platform layer.

#include <string>

// DOS error numbers the text files report.
namespace dosError {
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int tooManyOpenFiles = 4;
inline constexpr int accessDenied = 5;
inline constexpr int readFault = 100;
inline constexpr int writeFault = 101;
inline constexpr int fileNotOpen = 103;
inline constexpr int notOpenForInput = 104;
inline constexpr int notOpenForOutput = 105;
inline constexpr int invalidNumber = 106;
}  // namespace dosError

// Records a failure. The first failure stays until ioResult() reads it, so that a
// caller who checks only after several operations still learns of the earliest one.
void recordIoFailure(int dosNumber);

// errno of a failed open, create, rename or erase as a DOS number. Failed reads are
// always readFault and failed writes writeFault.
int dosErrorForOpen(int err);
// The same for an operation on the named entry: a missing folder on the way to it is
// "path not found" rather than "file not found".
int dosErrorForEntry(int err, const std::string& name);
