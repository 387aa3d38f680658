#pragma once
// The program's one end after a disk failure: "Chyba I/O diskovych operaci !!!" in red in
// text mode, then the exit code.

// Ends with ioError as the exit code; a number that would read as success or wrap to it
// (0, negative, above 255) ends with 255, so a failure never looks like a success.
[[noreturn]] void stopOnDiskError(int ioError);
