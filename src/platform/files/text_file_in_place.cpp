// Rewriting a text file in place, where it cannot be replaced: the old content gives
// way only in one write, after the room for the new one is reserved, and it is put back
// when anything fails.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/files/text_file_stream.h"

namespace {

constexpr char endOfFileMark = 26;

// The old bytes that the new content will cover, so that they can be put back.
bool readHead(int fd, std::string& head) {
    std::size_t done = 0;
    while (done < head.size()) {
        const ssize_t n =
            pread(fd, head.data() + done, head.size() - done, static_cast<off_t>(done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Room for the part of the new content beyond the old end, taken without changing the
// size, so that a full disk refuses the rewrite while the old file is whole and a stop
// right after it leaves nothing but the old content.
bool reserveRoom(int fd, off_t oldSize, off_t newSize) {
    if (newSize <= oldSize) return true;
    if (fallocate(fd, FALLOC_FL_KEEP_SIZE, oldSize, newSize - oldSize) == 0) return true;
    if (errno != EOPNOTSUPP) return false;
    // A file system that cannot reserve: the free space is the best one can know.
    struct statvfs space {};
    return fstatvfs(fd, &space) == 0 &&
           static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >
               static_cast<unsigned long long>(newSize - oldSize) + space.f_frsize;
}

}  // namespace

bool writeFromStart(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool replaceInPlace(TextFileStream& stream) {
    const int fd = stream.output;
    struct stat info {};
    if (fstat(fd, &info) != 0) return false;
    const off_t oldSize = info.st_size;
    // A shorter document is written with a Ctrl-Z after it, in the same write: until the
    // old tail is cut off, the file already reads as the new document and nothing else.
    std::string content(stream.buffer, stream.bufferSize);
    if (static_cast<off_t>(content.size()) < oldSize) content.push_back(endOfFileMark);
    const auto newSize = static_cast<off_t>(stream.bufferSize);
    std::string head(
        static_cast<std::size_t>(std::min<off_t>(oldSize, static_cast<off_t>(content.size()))),
        '\0');
    // Without the old bytes in hand (a file that may be written but not read) a failed
    // write could not be undone, so none is tried.
    if (!readHead(fd, head) || !reserveRoom(fd, oldSize, newSize)) return false;
    // The one write below can still be cut short (a kill inside it, a power cut): the
    // old document waits complete beside the target until the new one is on the disk.
    std::string recovery;
    if (!keepRecoveryFile(fd, stream.target, recovery)) return false;
    if (writeFromStart(fd, content.data(), content.size()) && syncFile(fd)) {
        // Once the new content is on the disk, cutting the old tail is all that is left;
        // the file holds the whole new document whatever happens to the cut.
        const bool cut = newSize >= oldSize || (ftruncate(fd, newSize) == 0 && syncFile(fd));
        dropRecoveryFile(recovery);
        return cut;
    }
    // The old bytes go back where the new ones went, and the old size with them.
    if (writeFromStart(fd, head.data(), head.size()) && ftruncate(fd, oldSize) == 0 && syncFile(fd))
        dropRecoveryFile(recovery);
    return false;
}
