// Reading text files the DOS way: CR ends a line (with one LF after it), Ctrl-Z or the
// physical end ends the file, and reading past the end gives empty lines.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/io_result.h"
#include "platform/files/text_file.h"
#include "platform/files/text_file_stream.h"
#include "platform/runtime/keep_responsive.h"
#include "platform/text/decimal_scanner.h"

namespace {

constexpr int endOfFileMark = 26;
constexpr int carriageReturn = '\r';
constexpr int lineFeed = '\n';
constexpr int noCharacter = -1;

bool readyForInput(const TextFile& file) {
    if (file.mode == TextFile::Mode::Reading) return true;
    recordIoFailure(file.mode == TextFile::Mode::Closed ? dosError::fileNotOpen
                                                        : dosError::notOpenForInput);
    return false;
}

// The first block is enough for any document; a file that goes on is read in large
// blocks, with the window answered now and then.
constexpr std::size_t firstBlock = 64 * 1024;
constexpr std::size_t largeBlock = 4 * 1024 * 1024;
constexpr unsigned blocksBetweenAnswers = 16;

thread_local std::unique_ptr<char[]> spareFirstBlock;

// Reads the next block; false at the end of the file or on a failure (then recorded).
bool refill(TextFile& file) {
    TextFileStream& stream = *file.stream;
    if (!stream.input) {
        stream.input = takeFirstReadBlock();
        stream.inputCapacity = firstBlock;
    } else if (stream.inputEnd == stream.inputCapacity) {
        // The last block was full: the file goes on.
        if (stream.inputCapacity < largeBlock) {
            stream.input.reset(new char[largeBlock]);
            stream.inputCapacity = largeBlock;
        }
        if (++stream.blocksRead % blocksBetweenAnswers == 0) keepResponsive();
    }
    ssize_t n;
    do {
        n = read(stream.reading, stream.input.get(), stream.inputCapacity);
    } while (n < 0 && errno == EINTR);
    stream.inputAt = 0;
    stream.inputEnd = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (n > 0) return true;
    if (n < 0) recordIoFailure(dosError::readFault);
    file.atEnd = true;
    return false;
}

// The next character without taking it, or noCharacter at the end of the file (which
// is then remembered, so that nothing after a Ctrl-Z is ever read).
int peekCharacter(TextFile& file) {
    if (file.atEnd) return noCharacter;
    TextFileStream& stream = *file.stream;
    if (stream.inputAt == stream.inputEnd && !refill(file)) return noCharacter;
    const int c = static_cast<unsigned char>(stream.input[stream.inputAt]);
    if (c == endOfFileMark) {
        file.atEnd = true;
        return noCharacter;
    }
    return c;
}

// The next character taken, or noCharacter at the end of the file.
int takeCharacter(TextFile& file) {
    const int c = peekCharacter(file);
    if (c != noCharacter) ++file.stream->inputAt;
    return c;
}

// How many characters of the current block come before the next CR or Ctrl-Z.
std::size_t runToLineEnd(const TextFileStream& stream) {
    const char* begin = stream.input.get() + stream.inputAt;
    std::size_t upTo = stream.inputEnd - stream.inputAt;
    if (const void* cr = std::memchr(begin, carriageReturn, upTo))
        upTo = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    if (const void* mark = std::memchr(begin, endOfFileMark, upTo))
        upTo = static_cast<std::size_t>(static_cast<const char*>(mark) - begin);
    return upTo;
}

// Skips to the next CR or Ctrl-Z, or to the end, a block at a time: a line may be as
// long as the file.
void skipToLineEnd(TextFile& file) {
    TextFileStream& stream = *file.stream;
    while (!file.atEnd && (stream.inputAt < stream.inputEnd || refill(file))) {
        stream.inputAt += runToLineEnd(stream);
        if (stream.inputAt < stream.inputEnd) return;
    }
}

// After a CR: takes the one LF that may follow it.
void takeLineFeed(TextFile& file) {
    if (peekCharacter(file) == lineFeed) takeCharacter(file);
}

// At the end of a line's characters: takes the CR, if it is one, and the one LF after
// it. When the block holds the character after the CR, it settles this at once.
void takeLineEnd(TextFile& file) {
    TextFileStream& stream = *file.stream;
    if (!file.atEnd && stream.inputEnd - stream.inputAt >= 2 &&
        stream.input[stream.inputAt] == carriageReturn) {
        stream.inputAt += stream.input[stream.inputAt + 1] == lineFeed ? 2u : 1u;
        return;
    }
    if (takeCharacter(file) == carriageReturn) takeLineFeed(file);
}

bool isSeparator(int c) { return c != noCharacter && c <= ' '; }

}  // namespace

std::unique_ptr<char[]> takeFirstReadBlock() {
    if (spareFirstBlock) return std::move(spareFirstBlock);
    return std::unique_ptr<char[]>(new char[firstBlock]);
}

void keepFirstReadBlock(TextFileStream& stream) {
    if (stream.inputCapacity == firstBlock) spareFirstBlock = std::move(stream.input);
}

std::string readLine(TextFile& file) {
    std::string line;
    if (!readyForInput(file)) return line;
    TextFileStream& stream = *file.stream;
    // The characters up to the next CR or Ctrl-Z are taken a block at a time.
    while (!file.atEnd && (stream.inputAt < stream.inputEnd || refill(file))) {
        const std::size_t upTo = runToLineEnd(stream);
        // The rest of a line beyond the limit is read and dropped.
        line.append(stream.input.get() + stream.inputAt,
                    std::min(upTo, maxLineLength - line.size()));
        stream.inputAt += upTo;
        if (stream.inputAt < stream.inputEnd) break;
    }
    takeLineEnd(file);
    return line;
}

void skipLine(TextFile& file) {
    if (!readyForInput(file)) return;
    skipToLineEnd(file);
    takeLineEnd(file);
}

long double readReal(TextFile& file) {
    if (!readyForInput(file)) return 0.0L;
    while (isSeparator(peekCharacter(file))) takeCharacter(file);
    DecimalScanner scanner;
    // The number is the run of characters up to the next blank or control character,
    // which stays unread, so the rest of the line can still be read or skipped.
    for (int c = peekCharacter(file); c != noCharacter && !isSeparator(c);
         c = peekCharacter(file)) {
        scanner.feed(static_cast<char>(c));
        takeCharacter(file);
    }
    if (!scanner.wellFormed()) {
        recordIoFailure(dosError::invalidNumber);
        return 0.0L;
    }
    return scanner.value();
}

bool endOfFile(TextFile& file) {
    if (!readyForInput(file)) return true;
    return peekCharacter(file) == noCharacter;
}
