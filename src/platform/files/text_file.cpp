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

thread_local std::unique_ptr<TextFileStream> spareStream;

// Takes a closed stream back for the next file.
void keepForNextFile(TextFileStream* stream) {
    if (spareStream) {
        delete stream;
        return;
    }
    *stream = TextFileStream{};
    spareStream.reset(stream);
}

bool finishWriting(TextFile& file);

// Ends whatever the handle had open: used before it is bound or opened anew, as the old
// system reopened an open file without complaint. Data written to it is still flushed
// and a failure reported; an unfinished safe rewrite is abandoned, so its target stays
// as it was.
void dropOpenStream(TextFile& file) {
    if (file.mode == TextFile::Mode::Writing && !writesSafely(file)) finishWriting(file);
    file.stream.reset();
    file.mode = TextFile::Mode::Closed;
    file.atEnd = false;
    file.writeFailed = false;
}

void openForWriting(TextFile& file, int fd) {
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        const int err = errno;
        close(fd);
        recordIoFailure(dosErrorForOpen(err));
        return;
    }
    adoptStream(file, stream);
    file.mode = TextFile::Mode::Writing;
}

// Flushes and closes a written stream; false (with the failure recorded) if any of
// the data did not reach the file.
bool finishWriting(TextFile& file) {
    bool ok = !file.writeFailed;
    std::FILE* stream = releaseStream(file);
    if (std::fflush(stream) != 0) ok = false;
    if (std::fclose(stream) != 0) ok = false;
    if (!ok) recordIoFailure(dosError::writeFault);
    return ok;
}

}  // namespace

TextFileStream* freshStream() {
    if (spareStream) return spareStream.release();
    return new TextFileStream;
}

void TextFileStreamCloser::operator()(TextFileStream* stream) const noexcept {
    if (stream->file != nullptr) std::fclose(stream->file);
    std::free(stream->buffer);
    if (stream->output >= 0) close(stream->output);
    if (stream->reading >= 0) close(stream->reading);
    keepFirstReadBlock(*stream);
    // A safe rewrite that did not finish leaves no temporary file.
    if (!stream->temporaryName.empty()) unlink(stream->temporaryName.c_str());
    keepForNextFile(stream);
}

void assignFile(TextFile& file, std::string_view name) {
    dropOpenStream(file);
    file.name = std::string(name);
}

void resetFile(TextFile& file) {
    dropOpenStream(file);
    // Not blocking, so that a pipe without a writer cannot hold the program in open();
    // only an ordinary file is read at all: a pipe, a terminal or a device such as
    // /dev/zero could wait forever or never end its first line. The flag stays set: it
    // has no effect on an ordinary file's reads, and clearing it took two calls more.
    const int fd = open(file.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    file.stream.reset(freshStream());
    file.stream->reading = fd;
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
    startSafeRewrite(file);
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
    } else if (writesSafely(file)) {
        finishSafely(file);
    } else {
        finishWriting(file);
    }
    file.mode = TextFile::Mode::Closed;
    file.atEnd = false;
    file.writeFailed = false;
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
