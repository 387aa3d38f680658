// The recovery file of an in-place rewrite: the old document, complete, beside the
// target for as long as the one write that replaces it could be cut short (a kill
// inside it, a power cut).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/files/text_file.h"
#include "platform/files/text_file_stream.h"

namespace {

// "." + the target's name + ".recovery" in its folder, the name cut where the whole
// would be longer than a name may be.
std::string recoveryNameOf(const std::string& target) {
    static const std::string suffix = ".recovery";
    const std::string folder = directoryOf(target);
    std::string base = target.substr(folder.size());
    if (1 + base.size() + suffix.size() > NAME_MAX) base.resize(NAME_MAX - 1 - suffix.size());
    return folder + "." + base + suffix;
}

bool copyContent(int from, int to) {
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t n = pread(from, chunk, sizeof chunk, at);
        if (n < 0) return false;
        if (n == 0) return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t put = write(to, chunk + done, static_cast<std::size_t>(n - done));
            if (put <= 0) return false;
            done += put;
        }
        at += n;
    }
}

// Whether the file at path holds exactly what fd holds.
bool sameContent(int fd, const std::string& path) {
    const std::optional<std::string> other = contentOf(path);
    if (!other) return false;
    std::string mine(other->size() + 1, '\0');
    const ssize_t n = pread(fd, mine.data(), mine.size(), 0);
    return n >= 0 && static_cast<std::size_t>(n) == other->size() &&
           mine.compare(0, other->size(), *other) == 0;
}

}  // namespace

bool keepRecoveryFile(int fd, const std::string& target, std::string& kept) {
    kept.clear();
    const std::string name = recoveryNameOf(target);
    // One left by a stopped save may be the only whole copy of a document: it stays,
    // unless it holds just what the target holds now.
    struct stat info {};
    if (lstat(name.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || !sameContent(fd, name)) return true;
        unlink(name.c_str());
    } else if (errno != ENOENT) {
        return true;
    }
    removeStaleTemporaries(target);
    // Written under a temporary name and renamed to its own only when complete, so that
    // a recovery file never holds part of a document.
    std::string temporary = directoryOf(target) + temporaryPrefix(target) + "XXXXXX";
    const int copy = mkostemp(temporary.data(), O_CLOEXEC);
    if (copy < 0) {
        // A folder that takes no new entry (no right to add one, immutable) can keep no
        // copy: the one write and the undo on a failure are all there is.
        return errno == EACCES || errno == EPERM || errno == EROFS;
    }
    bool ok = copyContent(fd, copy) && syncFile(copy);
    ok = close(copy) == 0 && ok;
    if (!ok || rename(temporary.c_str(), name.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directoryOf(target));
    kept = name;
    return true;
}

void dropRecoveryFile(const std::string& kept) {
    if (kept.empty()) return;
    unlink(kept.c_str());
    syncDirectory(directoryOf(kept));
}

std::string recoveryFileOf(const std::string& name) {
    char* resolved = realpath(name.c_str(), nullptr);
    if (resolved == nullptr) return {};
    const std::string recovery = recoveryNameOf(resolved);
    std::free(resolved);
    struct stat info {};
    return lstat(recovery.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? recovery : std::string{};
}
