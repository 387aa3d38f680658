// Rewriting a text file in place: the lines are gathered in memory, and the old content
// gives way only once the room for the new one is reserved.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/files/io_result.h"
#include "platform/files/text_file.h"
#include "platform/files/text_file_stream.h"

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Room for the part of the new content beyond the old end, taken before any old byte
// is overwritten, so that a full disk refuses the rewrite while the old file is whole.
bool reserveRoom(int fd, off_t oldSize, off_t newSize) {
    if (newSize <= oldSize) return true;
    if (fallocate(fd, 0, oldSize, newSize - oldSize) == 0) return true;
    if (errno == EOPNOTSUPP) {
        // A file system that cannot reserve: the free space is the best one can know.
        struct statvfs space {};
        return fstatvfs(fd, &space) == 0 &&
               static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >
                   static_cast<unsigned long long>(newSize - oldSize) + space.f_frsize;
    }
    // A reservation that failed half way may have made the file longer; the old bytes
    // themselves are all still there.
    [[maybe_unused]] const int restored = ftruncate(fd, oldSize);
    return false;
}

// Puts the gathered lines into the target in place of its old content.
bool replaceContent(TextFileStream& stream) {
    struct stat info {};
    if (fstat(stream.inPlaceTarget, &info) != 0) return false;
    const auto newSize = static_cast<off_t>(stream.bufferSize);
    if (!reserveRoom(stream.inPlaceTarget, info.st_size, newSize)) return false;
    return writeAll(stream.inPlaceTarget, stream.buffer, stream.bufferSize) &&
           ftruncate(stream.inPlaceTarget, newSize) == 0 && fsync(stream.inPlaceTarget) == 0;
}

}  // namespace

bool finishInPlace(TextFile& file) {
    TextFileStream& stream = *file.stream;
    bool ok = !file.writeFailed && std::fflush(stream.file) == 0;
    if (ok) ok = replaceContent(stream);
    file.stream.reset();
    if (!ok) recordIoFailure(dosError::writeFault);
    return ok;
}

// Its entry, its links, owner and mode stay; the lines are kept in memory until the close.
void rewriteInPlace(TextFile& file, const std::string& target) {
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        recordIoFailure(dosError::accessDenied);
        return;
    }
    std::unique_ptr<TextFileStream, TextFileStreamCloser> stream(new TextFileStream);
    stream->inPlaceTarget = fd;
    stream->file = open_memstream(&stream->buffer, &stream->bufferSize);
    if (stream->file == nullptr) {
        recordIoFailure(dosError::writeFault);
        return;  // the stream's release closes the target
    }
    file.stream = std::move(stream);
    file.mode = TextFile::Mode::Writing;
}
