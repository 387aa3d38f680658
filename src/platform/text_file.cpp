// Binding, opening, closing and erasing text files.
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/io_result.h"
#include "platform/text_file_stream.h"

namespace {

void forgetTemporary(TextFile& file) {
    file.replacingTarget.clear();
    file.temporaryName.clear();
}

bool finishWriting(TextFile& file, bool syncToDisk);

// Ends whatever the handle had open: used before it is bound or opened anew, as the old
// system reopened an open file without complaint. Data written to it is still flushed
// and a failure reported; an unfinished safe rewrite is abandoned, so its target stays
// as it was.
void dropOpenStream(TextFile& file) {
    if (file.mode == TextFile::Mode::Writing && file.temporaryName.empty())
        finishWriting(file, false);
    file.stream.reset();
    if (!file.temporaryName.empty()) unlink(file.temporaryName.c_str());
    file.mode = TextFile::Mode::Closed;
    file.atEnd = false;
    file.writeFailed = false;
    forgetTemporary(file);
}

void openForWriting(TextFile& file, int fd) {
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        const int err = errno;
        close(fd);
        if (!file.temporaryName.empty()) unlink(file.temporaryName.c_str());
        forgetTemporary(file);
        recordIoFailure(dosErrorForOpen(err));
        return;
    }
    adoptStream(file, stream);
    file.mode = TextFile::Mode::Writing;
}

std::string directoryOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string{} : name.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The permissions a newly created file would get, or those of the file it replaces.
mode_t replacementMode(const std::string& target) {
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Makes the rename durable; a failure here is not worth failing the save for, the data
// itself is already on disk.
void syncDirectory(const std::string& directory) {
    const int fd =
        open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Flushes and closes a written stream; false (with the failure recorded) if any of
// the data did not reach the file.
bool finishWriting(TextFile& file, bool syncToDisk) {
    bool ok = !file.writeFailed;
    std::FILE* stream = releaseStream(file);
    if (std::fflush(stream) != 0) ok = false;
    if (syncToDisk && fsync(fileno(stream)) != 0) ok = false;
    if (std::fclose(stream) != 0) ok = false;
    if (!ok) recordIoFailure(dosError::writeFault);
    return ok;
}

}  // namespace

void TextFileStreamCloser::operator()(TextFileStream* stream) const noexcept {
    if (stream->file != nullptr) std::fclose(stream->file);
    delete stream;
}

void assignFile(TextFile& file, std::string_view name) {
    dropOpenStream(file);
    file.name = std::string(name);
}

void resetFile(TextFile& file) {
    dropOpenStream(file);
    // Not blocking, so that a pipe without a writer cannot hold the program in open();
    // only an ordinary file is read at all: a pipe, a terminal or a device such as
    // /dev/zero could wait forever or never end its first line.
    const int fd = open(file.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        recordIoFailure(dosError::accessDenied);
        return;
    }
    std::FILE* stream = fdopen(fd, "rb");
    if (stream == nullptr) {
        const int err = errno;
        close(fd);
        recordIoFailure(dosErrorForOpen(err));
        return;
    }
    adoptStream(file, stream);
    file.mode = TextFile::Mode::Reading;
}

void rewriteFile(TextFile& file) {
    dropOpenStream(file);
    const int fd = open(file.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    openForWriting(file, fd);
}

void rewriteFileSafely(TextFile& file) {
    dropOpenStream(file);
    // A target that could not be rewritten in place is refused here too, rather than
    // silently replaced by the rename.
    if (access(file.name.c_str(), F_OK) == 0 && access(file.name.c_str(), W_OK) != 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    // Only an ordinary file is replaced; renaming over a device or a pipe would remove it.
    struct stat existing {};
    if (stat(file.name.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        recordIoFailure(dosError::accessDenied);
        return;
    }
    std::string pattern = directoryOf(file.name) + "." + baseNameOf(file.name) + ".XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    fchmod(fd, replacementMode(file.name));
    file.replacingTarget = file.name;
    file.temporaryName = pattern;
    openForWriting(file, fd);
}

void rewriteFileExclusive(TextFile& file) {
    dropOpenStream(file);
    // Whatever the entry is (a file, a link planted by someone else) it goes first, so
    // that the new file is ours alone and nothing else is written through it.
    if (unlink(file.name.c_str()) != 0 && errno != ENOENT) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    const int fd =
        open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    openForWriting(file, fd);
}

void closeFile(TextFile& file) {
    if (file.mode == TextFile::Mode::Closed) {
        recordIoFailure(dosError::fileNotOpen);
        return;
    }
    if (file.mode == TextFile::Mode::Reading) {
        file.stream.reset();
    } else {
        const bool replacing = !file.temporaryName.empty();
        const bool written = finishWriting(file, replacing);
        if (replacing) {
            if (!written) {
                unlink(file.temporaryName.c_str());
            } else if (rename(file.temporaryName.c_str(), file.replacingTarget.c_str()) != 0) {
                recordIoFailure(dosErrorForEntry(errno, file.name));
                unlink(file.temporaryName.c_str());
            } else {
                syncDirectory(directoryOf(file.replacingTarget));
            }
        }
    }
    file.mode = TextFile::Mode::Closed;
    file.atEnd = false;
    file.writeFailed = false;
    forgetTemporary(file);
}

void eraseFile(TextFile& file) {
    if (unlink(file.name.c_str()) != 0) recordIoFailure(dosErrorForEntry(errno, file.name));
}

std::string currentDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string{} : path.string();
}
