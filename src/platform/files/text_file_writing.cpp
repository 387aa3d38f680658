// Writing text files: every write is checked, and a failure marks the handle so that
// closing it reports the failure even when the write itself seemed to go through.
#include <string>

#include "platform/files/io_result.h"
#include "platform/files/text_file.h"
#include "platform/files/text_file_stream.h"

namespace {

bool readyForOutput(const TextFile& file) {
    if (file.mode == TextFile::Mode::Writing) return true;
    recordIoFailure(file.mode == TextFile::Mode::Closed ? dosError::fileNotOpen
                                                        : dosError::notOpenForOutput);
    return false;
}

void writeBytes(TextFile& file, std::string_view bytes) {
    if (!readyForOutput(file)) return;
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), streamOf(file)) != bytes.size()) {
        file.writeFailed = true;
        recordIoFailure(dosError::writeFault);
    }
}

}  // namespace

void writeText(TextFile& file, std::string_view text) { writeBytes(file, text); }

void writeInteger(TextFile& file, std::int64_t value) { writeBytes(file, std::to_string(value)); }

void writeBoolean(TextFile& file, bool value) { writeBytes(file, value ? "TRUE" : "FALSE"); }

// The lines go out a buffer at a time; a full disk shows up at the write that fills
// the buffer or at the close, which every caller checks.
void writeLineEnd(TextFile& file) { writeBytes(file, "\r\n"); }
