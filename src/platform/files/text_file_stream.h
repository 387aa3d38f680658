#pragma once
// What a text-file handle owns while it is open. Private to the platform layer.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/text_file.h"

struct TextFileStream {
    // A file open for reading: read in large blocks into `input`, taken from inputAt up
    // to inputEnd.
    int reading = -1;
    std::unique_ptr<char[]> input;  // not cleared: only what was read is ever taken
    std::size_t inputCapacity = 0;
    std::size_t inputAt = 0;
    std::size_t inputEnd = 0;
    unsigned blocksRead = 0;
    // A file open for writing.
    std::FILE* file = nullptr;
    // A safe rewrite gathers its lines in memory (file is then a memory stream over
    // buffer) and puts them out only when it is closed, with one write: into the
    // temporary file `output` that then replaces `target`, or into the target itself
    // when `inPlace`.
    int output = -1;
    bool inPlace = false;
    std::string target;
    // The temporary file's name; empty while it has none (an unnamed temporary file).
    std::string temporaryName;
    char* buffer = nullptr;
    std::size_t bufferSize = 0;
};

// A stream with nothing open, for a handle to own: the one kept from the file closed
// before when there is one, as a scratch file is opened again and again.
TextFileStream* freshStream();

// The first read block of a file, kept from the file read before: documents are opened
// and read again and again, and a fresh block each time cost more than the reading.
std::unique_ptr<char[]> takeFirstReadBlock();
// Gives a stream's first read block back for the next file (a larger one goes).
void keepFirstReadBlock(TextFileStream& stream);

inline bool writesSafely(const TextFile& file) { return file.stream && file.stream->output >= 0; }

// The open stream of the handle, or nullptr when it has none.
inline std::FILE* streamOf(const TextFile& file) {
    return file.stream ? file.stream->file : nullptr;
}

// Gives the handle the stream to own.
inline void adoptStream(TextFile& file, std::FILE* stream) {
    file.stream.reset(freshStream());
    file.stream->file = stream;
}

// Takes the stream back from the handle without closing it, so that the caller can
// learn whether closing it succeeded.
inline std::FILE* releaseStream(TextFile& file) {
    std::FILE* stream = streamOf(file);
    if (file.stream) file.stream->file = nullptr;
    file.stream.reset();
    return stream;
}

// Starts the safe rewrite of rewriteFileSafely on a handle with nothing open; failures
// are recorded in the I/O result.
void startSafeRewrite(TextFile& file);
// Writes all of data at the start of the file; false when any of it did not go.
bool writeFromStart(int fd, const char* data, std::size_t size);
// fsync, where it is what makes a file last.
bool syncFile(int fd);
// Ends a safe rewrite; false (with the failure recorded) when the old content stays.
bool finishSafely(TextFile& file);
// Puts the gathered lines into the target in place of its old content (see
// rewriteFileSafely); false when the old content stays, as it was.
bool replaceInPlace(TextFileStream& stream);

// The folder part of a name, with its slash; empty for a name in the current folder.
std::string directoryOf(const std::string& name);
// Syncs a folder, so that a new or renamed entry in it lasts.
void syncDirectory(const std::string& directory);
// The start of the names of a target's temporary files, without the folder.
std::string temporaryPrefix(const std::string& target);
// Removes the temporary files a stopped save of the target left behind.
void removeStaleTemporaries(const std::string& target);
// The whole content of a file; nothing when it cannot be opened.
std::optional<std::string> contentOf(const std::string& path);
// Before an in-place rewrite of target, whose descriptor is fd: keeps its old content
// complete in its recovery file, synced, and names that file in `kept` (empty when none
// was made: a folder that takes no new entry, or a recovery file of an earlier stopped
// save that holds another content and so stays). False when the copy failed.
bool keepRecoveryFile(int fd, const std::string& target, std::string& kept);
// Removes the recovery file once the rewrite that it covered is on the disk.
void dropRecoveryFile(const std::string& kept);
