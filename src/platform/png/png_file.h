#pragma once
// What the PNG writers share about the file they write. Private to the PNG target.

#include <cstdio>
#include <string>

// The system's words for errno err, or `otherwise` when err is 0.
std::string systemReason(int err, const char* otherwise);

// Closes a picture file opened for path. When anything failed (failure not empty, or
// the close itself), a half-written ordinary file is removed; a device or pipe given as
// the path is not ours to delete. Returns the first failure, empty when none.
std::string closePictureFile(std::FILE* file, const std::string& path, std::string failure);
