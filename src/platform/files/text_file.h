#pragma once
// DOS text files in the current directory, as the programs use them: a handle bound to
// a name, opened for reading or writing, lines ended by CR LF. Every operation leaves an
// I/O result (0 success, otherwise a DOS error number such as 2 file not found, 5 access
// denied, 100 read error, 101 write error, 103 file not open, 106 bad number), which
// ioResult() returns and clears. The first failure is kept until ioResult() reads it;
// the operations after it still run. After a failure the handle stays usable.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/dos_error.h"

inline constexpr std::size_t maxLineLength = 255;

// The open stream belongs to the platform; a handle only owns it, and releasing or
// replacing a handle closes whatever it still had open.
struct TextFileStream;
struct TextFileStreamCloser {
    void operator()(TextFileStream* stream) const noexcept;
};

struct TextFile {
    enum class Mode { Closed, Reading, Writing };
    std::string name;
    Mode mode = Mode::Closed;
    std::unique_ptr<TextFileStream, TextFileStreamCloser> stream;
    bool atEnd = false;  // a Ctrl-Z or the physical end was met
    bool writeFailed = false;
};

void assignFile(TextFile& file, std::string_view name);
// Opens for reading from the first line. Only an ordinary file opens; a folder, a pipe
// or a device fails at once with access denied (5), without waiting for a writer.
void resetFile(TextFile& file);
// Creates the file or empties an existing one.
void rewriteFile(TextFile& file);
// Like rewriteFile, but the old content is lost only once the new one is whole: at no
// point of the save, a stop of the program included, does the target hold anything but
// the whole old or the whole new content. The target is the file the name stands for,
// symbolic links followed (a dangling link names the file to create); a name that
// cannot be looked at is refused. The lines are kept in memory; closeFile writes them to
// a temporary file in the target's folder (unnamed where the file system can, so that
// no stop leaves it behind; stale ones of an earlier stopped save are removed), syncs it
// and renames it over the target, keeping the old file's owner, group and mode (a new
// file gets 0666 less the umask), then syncs the folder. An existing file with more than
// one hard link, or in a folder where no new entry may be made, is rewritten in place:
// the room is reserved first, the new content goes in with one write (a shorter one
// followed by a Ctrl-Z until the old tail is cut), and on a failure the old bytes are
// put back; before that write the old content is kept complete in a recovery file
// beside the target (see recoveryFileOf), removed once the new content is on the disk,
// where the folder takes a new entry. Where a back end keeps the files beyond the disk (the
// browser's storage), a save it cannot store fails and the old file comes back.
void rewriteFileSafely(TextFile& file);
// The recovery file that an in-place rewrite of the file the name stands for left
// behind when it was stopped: "." + the file's name + ".recovery" beside it, holding
// the whole content the file had before that rewrite. Empty when there is none.
std::string recoveryFileOf(const std::string& name);
// Like rewriteFile for a scratch file: an existing entry of that name (a link too) is
// removed first, then the file is created exclusively, never following a link.
void rewriteFileExclusive(TextFile& file);
void closeFile(TextFile& file);
void eraseFile(TextFile& file);

void writeText(TextFile& file, std::string_view text);
void writeInteger(TextFile& file, std::int64_t value);
void writeBoolean(TextFile& file, bool value);  // "TRUE" or "FALSE"
void writeLineEnd(TextFile& file);              // CR LF

// One line of at most 255 characters: it ends at CR, one LF right after the CR belongs
// to the line end, a lone LF is an ordinary character, Ctrl-Z (26) or the physical end
// ends the file; past the end every line is empty. Longer lines are cut, the rest of
// the line is skipped.
std::string readLine(TextFile& file);
// Reads a real number: blanks and control characters, line ends included, are skipped
// first; nothing left (end of file) gives 0. A text that is no number gives 0 and
// I/O result 106. The rest of the number's line stays to be read. A value beyond the
// range of long double gives plus or minus infinity; callers limit it as they need.
long double readReal(TextFile& file);
// Skips the rest of the current line.
void skipLine(TextFile& file);
bool endOfFile(TextFile& file);

// The current directory as text, for messages only.
std::string currentDirectory();
// The user's home directory ($HOME, else the user database), for messages only; empty
// when unknown.
std::string homeDirectory();
