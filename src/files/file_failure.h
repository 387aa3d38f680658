#pragma once
// The end of the program when a document file fails after it was checked or while it
// is written: the disk message in text mode and the I/O error number as exit code.

[[noreturn]] void stopOnFileError(int ioError);
