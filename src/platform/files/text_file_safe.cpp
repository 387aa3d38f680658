// The safe rewrite: the lines are gathered in memory and put out at the close, through
// a temporary file that replaces the target or, where that cannot be, into the target
// in place.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/io_result.h"
#include "platform/files/text_file.h"
#include "platform/files/text_file_stream.h"
#include "platform/runtime/lasting_store.h"

std::string directoryOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string{} : name.substr(0, slash + 1);
}

namespace {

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
// may not exist yet (a dangling link names the file to create). Empty, with the DOS
// error in `error`, for a loop or an entry that cannot be looked at.
std::string followLinks(std::string path, int& error) {
    constexpr int maxHops = 40;
    for (int hop = 0; hop < maxHops; ++hop) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;
            // Not knowing whether the name is a link, a save could replace the link.
            error = dosErrorForEntry(errno, path);
            return {};
        }
        if (!S_ISLNK(info.st_mode)) return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) break;
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : directoryOf(path) + link;
    }
    error = dosError::pathNotFound;
    return {};
}

// A user may not give a file away but may keep its group; root keeps both.
bool keepOwnerAndGroup(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return true;
    return fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

}  // namespace

bool syncFile(int fd) {
    // Where a back end stores the files beyond the disk, its store makes them last; the
    // browser's fsync would wait for that store without end when it fails.
    return hasLastingStore() || fsync(fd) == 0;
}

// Makes the rename durable; a failure here is not worth failing the save for, the data
// itself is already on disk.
void syncDirectory(const std::string& directory) {
    const int fd =
        open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    syncFile(fd);
    close(fd);
}

// The temporary files of a target are "." + its name + "." + six characters, its name
// cut where the whole would be longer than a name may be.
std::string temporaryPrefix(const std::string& target) {
    constexpr std::size_t suffix = 7;  // "." and six characters
    std::string base = baseNameOf(target);
    if (base.size() + 1 + suffix > NAME_MAX) base.resize(NAME_MAX - 1 - suffix);
    return "." + base + ".";
}

// A save stopped between making its temporary file and renaming it leaves the file
// behind; the next save of the same target removes what is left.
void removeStaleTemporaries(const std::string& target) {
    const std::string folder = directoryOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR* entries = opendir(folder.empty() ? "." : folder.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        struct stat info {};
        const std::string path = folder + name;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            unlink(path.c_str());
    }
    closedir(entries);
}

namespace {

// An unnamed file in the target's folder, which no stop of the program can leave
// behind; -1 where the file system cannot make one (errno says why).
int openUnnamed(const std::string& folder, mode_t mode) {
#if defined(O_TMPFILE) && !defined(__EMSCRIPTEN__)
    return open(folder.empty() ? "." : folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, mode);
#else
    (void)folder;
    (void)mode;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file a name in its folder: the first free one after the prefix.
bool nameUnnamed(int fd, const std::string& prefix, std::string& name) {
    const std::string procName = "/proc/self/fd/" + std::to_string(fd);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%06u",
                      (static_cast<unsigned>(getpid()) + attempt) % 1000000u);
        name = prefix + suffix;
        // As root the descriptor itself can be linked; otherwise through its /proc name.
        if (linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
            (errno != EEXIST &&
             linkat(AT_FDCWD, procName.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0))
            return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

}  // namespace

std::optional<std::string> contentOf(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return std::nullopt;
    std::string content;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) content.append(chunk, n);
    std::fclose(in);
    return content;
}

namespace {

void putBack(const std::string& path, const std::optional<std::string>& content) {
    if (!content) {
        unlink(path.c_str());
        return;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return;
    std::fwrite(content->data(), 1, content->size(), out);
    std::fclose(out);
}

// The temporary file takes the lines and replaces the target.
bool replaceThroughTemporary(TextFileStream& stream) {
    if (!writeFromStart(stream.output, stream.buffer, stream.bufferSize) ||
        !syncFile(stream.output))
        return false;
    if (stream.temporaryName.empty() &&
        !nameUnnamed(stream.output, directoryOf(stream.target) + temporaryPrefix(stream.target),
                     stream.temporaryName))
        return false;
    std::optional<std::string> old;
    if (hasLastingStore()) old = contentOf(stream.target);
    if (rename(stream.temporaryName.c_str(), stream.target.c_str()) != 0) {
        recordIoFailure(dosErrorForEntry(errno, stream.target));
        return false;
    }
    stream.temporaryName.clear();
    syncDirectory(directoryOf(stream.target));
    if (storeFilesLastingly()) return true;
    putBack(stream.target, old);
    return false;
}

// The lines go to memory until the close, and then to `output`: a fresh temporary file
// beside the target (named temporaryName, or unnamed when that is empty), or the target
// itself when inPlace.
void gatherLinesFor(TextFile& file, int output, bool inPlace, const std::string& target,
                    const std::string& temporaryName) {
    std::unique_ptr<TextFileStream, TextFileStreamCloser> stream(freshStream());
    stream->output = output;
    stream->inPlace = inPlace;
    stream->target = target;
    stream->temporaryName = temporaryName;
    stream->file = open_memstream(&stream->buffer, &stream->bufferSize);
    if (stream->file == nullptr) {
        recordIoFailure(dosError::writeFault);
        return;  // the stream's release closes the output and removes a temporary file
    }
    file.stream = std::move(stream);
    file.mode = TextFile::Mode::Writing;
}

}  // namespace

bool finishSafely(TextFile& file) {
    TextFileStream& stream = *file.stream;
    bool ok = !file.writeFailed && std::fflush(stream.file) == 0;
    if (ok) ok = stream.inPlace ? replaceInPlace(stream) : replaceThroughTemporary(stream);
    file.stream.reset();
    if (!ok) recordIoFailure(dosError::writeFault);
    return ok;
}

void startSafeRewrite(TextFile& file) {
    // A link stays a link: the file it points to is the one rewritten, in its own folder.
    int error = 0;
    const std::string target = followLinks(file.name, error);
    if (target.empty()) {
        recordIoFailure(error);
        return;
    }
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        recordIoFailure(dosErrorForEntry(errno, file.name));
        return;
    }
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
    const auto inPlace = [&] {
        // Its entry, its links, owner and mode stay. Read as well, so that a failed
        // write can be undone.
        const int fd = open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            recordIoFailure(fd < 0 ? dosErrorForEntry(errno, file.name) : dosError::accessDenied);
            if (fd >= 0) close(fd);
            return;
        }
        gatherLinesFor(file, fd, true, target, {});
    };
    // A file with several names is one document under each of them: renaming would
    // give only this name the new lines, so it is rewritten where it is.
    if (exists && existing.st_nlink > 1) return inPlace();
    removeStaleTemporaries(target);
    const mode_t mode = exists ? existing.st_mode & 07777 : newFileMode();
    std::string temporaryName;
    int fd = openUnnamed(directoryOf(target), mode);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temporaryName = directoryOf(target) + temporaryPrefix(target) + "XXXXXX";
        fd = mkostemp(temporaryName.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        const int err = errno;
        // A folder that lets the user write the file but not add entries to it.
        if (exists && (err == EACCES || err == EPERM)) return inPlace();
        recordIoFailure(dosErrorForEntry(err, file.name));
        return;
    }
    // The replacement keeps the owner, the group and the mode of the file it replaces,
    // as far as this process may give them; the owner first, as changing it may clear
    // the set-id bits.
    if (exists) keepOwnerAndGroup(fd, existing);
    fchmod(fd, mode);
    gatherLinesFor(file, fd, false, target, temporaryName);
}
