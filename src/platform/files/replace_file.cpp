/*
 * Lets a callback fill a temporary file in the target's own folder, then renames it over the
 * target, which stays within one file system. Any failure after the temporary file is made removes
 * it again.
 */
#include "platform/files/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

std::string writeReplacing(const std::string& path,
                           const std::function<std::string(const std::string&)>& write) {
    std::string target = path;
    if (char* real = realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return write(path);
    std::string temporary =
        std::filesystem::path(target).replace_filename(".tovra-picture.XXXXXX").string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return std::strerror(errno);
    // umask can only be read by setting it, so it is put back at once. With 022 a new file gets
    // 0644 instead of mkstemp's 0600.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists ? info.st_mode & 07777 : 0666 & ~mask);
    close(fd);
    std::string failed = write(temporary);
    if (failed.empty() && rename(temporary.c_str(), target.c_str()) != 0)
        failed = std::strerror(errno);
    if (!failed.empty()) unlink(temporary.c_str());
    return failed;
}
