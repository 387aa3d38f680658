/*
 * Keeps one pending failure number for the whole process: it is set only while it is 0, and
 * reading it sets it back to 0. Turning an errno value into a DOS number is separate and records
 * nothing, so the caller passes the result to recordIoFailure itself.
 */
#include "platform/files/io_result.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/files/dos_error.h"
#include "platform/runtime/run_state.h"

namespace {
int pending = 0;
const RunStateEntry pendingEntry([] { pending = 0; });
}  // namespace

void recordIoFailure(int dosNumber) {
    if (pending == 0) pending = dosNumber;
}

int ioResult() {
    const int result = pending;
    pending = 0;
    return result;
}

int dosErrorForOpen(int err) {
    switch (err) {
        case ENOENT: return dosError::fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return dosError::pathNotFound;
        case EMFILE:
        case ENFILE: return dosError::tooManyOpenFiles;
        case ENOSPC:
        case EDQUOT:
        case EIO: return dosError::writeFault;
        default:
            // EACCES, EPERM, EROFS, EISDIR, ETXTBSY, EEXIST and the rest: the entry cannot be used.
            return dosError::accessDenied;
    }
}

int dosErrorForEntry(int err, const std::string& name) {
    if (err == ENOENT) {
        const auto slash = name.rfind('/');
        // For "a/b.txt" a missing "a" gives 3, a present one 2. A slash at 0 means the root, which
        // needs no check.
        if (slash != std::string::npos && slash > 0) {
            struct stat info {};
            const std::string folder = name.substr(0, slash);
            if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                return dosError::pathNotFound;
        }
    }
    return dosErrorForOpen(err);
}
