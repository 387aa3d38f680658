#pragma once
// The I/O result of the text-file services: 0 success, otherwise a DOS error number.

// DOS error numbers that the text files report through ioResult().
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

// Returns the first failure since the last call, and clears it.
int ioResult();
