// Reading text files the DOS way: CR ends a line (with one LF after it), Ctrl-Z or the
// physical end ends the file, and reading past the end gives empty lines.
#include <string>

#include "platform/files/io_result.h"
#include "platform/files/text_file.h"
#include "platform/files/text_file_stream.h"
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

// The next character taken, or noCharacter at the end of the file (which is then
// remembered, so that nothing after a Ctrl-Z is ever read).
int takeCharacter(TextFile& file) {
    if (file.atEnd) return noCharacter;
    const int c = getc_unlocked(streamOf(file));
    if (c == EOF) {
        if (std::ferror(streamOf(file))) recordIoFailure(dosError::readFault);
        file.atEnd = true;
        return noCharacter;
    }
    if (c == endOfFileMark) {
        file.atEnd = true;
        return noCharacter;
    }
    return c;
}

// The next character without taking it, or noCharacter at the end of the file.
int peekCharacter(TextFile& file) {
    const int c = takeCharacter(file);
    if (c != noCharacter) std::ungetc(c, streamOf(file));
    return c;
}

// After a CR: takes the one LF that may follow it.
void takeLineFeed(TextFile& file) {
    if (peekCharacter(file) == lineFeed) takeCharacter(file);
}

bool isSeparator(int c) { return c != noCharacter && c <= ' '; }

}  // namespace

std::string readLine(TextFile& file) {
    std::string line;
    if (!readyForInput(file)) return line;
    for (;;) {
        const int c = takeCharacter(file);
        if (c == noCharacter) return line;
        if (c == carriageReturn) {
            takeLineFeed(file);
            return line;
        }
        // The rest of a line beyond the limit is read and dropped.
        if (line.size() < maxLineLength) line.push_back(static_cast<char>(c));
    }
}

void skipLine(TextFile& file) {
    if (!readyForInput(file)) return;
    for (;;) {
        const int c = takeCharacter(file);
        if (c == noCharacter) return;
        if (c == carriageReturn) {
            takeLineFeed(file);
            return;
        }
    }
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
