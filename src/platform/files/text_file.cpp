// Binding, opening, closing and erasing text files.
#include "platform/files/text_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/files/io_result.h"
#include "platform/files/text_file_stream.h"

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
    if (file.mode == TextFile::Mode::Writing && file.temporaryName.empty() && !writesInPlace(file))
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

// The permissions of a new file: what creating it with 0666 would give.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a name stands for: symbolic links followed to the entry they end at, which
// may not exist yet (a dangling link names the file to create). Empty for a loop.
std::string followLinks(std::string path) {
    constexpr int maxHops = 40;
    for (int hop = 0; hop < maxHops; ++hop) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string link(4096, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return {};
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : directoryOf(path) + link;
    }
    return {};
}

// A user may not give a file away but may keep its group; root keeps both.
bool keepOwnerAndGroup(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return true;
    return fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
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
    std::free(stream->buffer);
    if (stream->inPlaceTarget >= 0) close(stream->inPlaceTarget);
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
    // A link stays a link: the file it points to is the one rewritten, in its own folder.
    const std::string target = followLinks(file.name);
    if (target.empty()) {
        recordIoFailure(dosError::pathNotFound);
        return;
    }
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    // Only an ordinary file is replaced; renaming over a device or a pipe would remove it.
    if (exists && !S_ISREG(existing.st_mode)) {
        recordIoFailure(dosError::accessDenied);
        return;
    }
    // A target that could not be rewritten in place is refused here too, rather than
    // silently replaced by the rename.
    if (exists && access(target.c_str(), W_OK) != 0) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
    // A file with several names is one document under each of them: renaming would
    // give only this name the new lines, so it is rewritten where it is.
    if (exists && existing.st_nlink > 1) {
        rewriteInPlace(file, target);
        return;
    }
    std::string pattern = directoryOf(target) + "." + baseNameOf(target) + ".XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A folder that lets the user write the file but not add entries to it.
        if (exists && (err == EACCES || err == EPERM)) {
            rewriteInPlace(file, target);
            return;
        }
        recordIoFailure(dosErrorForEntry(err, file.name));
        return;
    }
    // The replacement keeps the owner, the group and the mode of the file it replaces,
    // as far as this process may give them; the owner first, as changing it may clear
    // the set-id bits.
    if (exists) keepOwnerAndGroup(fd, existing);
    fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode());
    file.replacingTarget = target;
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
    } else if (writesInPlace(file)) {
        finishInPlace(file);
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

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return {};
}
