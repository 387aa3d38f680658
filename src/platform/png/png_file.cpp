/*
 * Ends the writing of a picture file: the stream is closed whatever happened, the earliest failure
 * is the one reported, and an incomplete regular file is deleted by its path.
 */
#include "platform/png/png_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

std::string systemReason(int err, const char* otherwise) {
    return err != 0 ? std::string(std::strerror(err)) : std::string(otherwise);
}

std::string closePictureFile(std::FILE* file, const std::string& path, std::string failure) {
    struct stat info {};
    // The kind of file is asked before fclose, which takes the descriptor away.
    const bool removable = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    errno = 0;
    if (std::fclose(file) != 0 && failure.empty())
        failure = systemReason(errno, "the file could not be closed");
    if (!failure.empty() && removable) std::remove(path.c_str());
    return failure;
}
