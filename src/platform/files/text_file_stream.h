#pragma once
// What a text-file handle owns while it is open. Private to the platform layer.

#include <cstdio>
#include <string>

#include "platform/files/text_file.h"

struct TextFileStream {
    std::FILE* file = nullptr;
    // A rewrite in place gathers its lines in memory (file is then a memory stream over
    // buffer) and puts them into the open target inPlaceTarget only when it is closed.
    int inPlaceTarget = -1;
    char* buffer = nullptr;
    std::size_t bufferSize = 0;
};

inline bool writesInPlace(const TextFile& file) {
    return file.stream && file.stream->inPlaceTarget >= 0;
}

// The open stream of the handle, or nullptr when it has none.
inline std::FILE* streamOf(const TextFile& file) {
    return file.stream ? file.stream->file : nullptr;
}

// Gives the handle the stream to own.
inline void adoptStream(TextFile& file, std::FILE* stream) {
    file.stream.reset(new TextFileStream{stream});
}

// Takes the stream back from the handle without closing it, so that the caller can
// learn whether closing it succeeded.
inline std::FILE* releaseStream(TextFile& file) {
    std::FILE* stream = streamOf(file);
    if (file.stream) file.stream->file = nullptr;
    file.stream.reset();
    return stream;
}

// Rewrites the target, an existing ordinary file the handle's name stands for, where it
// is (see rewriteFileSafely); failures are recorded in the I/O result.
void rewriteInPlace(TextFile& file, const std::string& target);
// Ends a rewrite in place; false (with the failure recorded) when the old content stays.
bool finishInPlace(TextFile& file);
