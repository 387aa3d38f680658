#pragma once
// What a text-file handle owns while it is open. Private to the platform layer.

#include <cstdio>

#include "platform/text_file.h"

struct TextFileStream {
    std::FILE* file = nullptr;
};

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
