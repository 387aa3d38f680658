/*
 * Builds and draws the one-line messages about a document file. The directory in a message is
 * shortened first by the home directory and then, if the line is still too long, from the left.
 * Building returns plain text and drawing is a separate step, so the caller picks the colour.
 */
#include "files/file_messages.h"

#include <algorithm>

#include "platform/files/text_file.h"
#include "platform/graphics/graphics.h"

namespace {

constexpr int messageX = 30;
constexpr int messageY = 70;
constexpr int glyphWidth = 8;
// Characters that fit between the message's start and the screen's right edge.
constexpr std::size_t messageRoom = static_cast<std::size_t>((screenWidth - messageX) / glyphWidth);

// A lone "/" is kept, so that the caller can still tell a root home from an empty one.
std::string_view withoutTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}

}  // namespace

std::string shownDirectory(std::string_view directory, std::string_view home) {
    home = withoutTrailingSlashes(home);
    if (home.empty() || home == "/" || !directory.starts_with(home)) return std::string(directory);
    const std::string_view rest = directory.substr(home.size());
    // A home of /home/ab must not match /home/abc: the rest is "c", without a leading slash, so
    // the directory is returned whole.
    if (!rest.empty() && rest.front() != '/') return std::string(directory);
    return "~" + std::string(rest);
}

std::string fileMessage(std::string_view fileName, std::string_view ending) {
    std::string directory = shownDirectory(currentDirectory(), homeDirectory());
    const std::string_view start = "Soubor ";
    const std::size_t fixed = start.size() + 1 + fileName.size() + ending.size();
    if (fixed + directory.size() > messageRoom) {
        // The directory gives way from the left, so that the name and the question stay.
        const std::string_view ellipsis = "...";
        // The min keeps the unsigned subtraction from wrapping when the fixed text alone fills the
        // line; room is then 0. With a messageRoom of 76 and 27 fixed characters, room is 46, and
        // a directory of 60 becomes "..." and its last 46.
        const std::size_t room = messageRoom - std::min(messageRoom, fixed + ellipsis.size());
        directory = std::string(ellipsis) +
                    directory.substr(directory.size() - std::min(room, directory.size()));
    }
    std::string message(start);
    message += directory;
    message += '/';
    message += fileName;
    message += ending;
    return message;
}

void showFileMessage(int colour, std::string_view message) {
    setcolor(colour);
    outtextxy(messageX, messageY, message);
}

std::string fullBlocks(std::size_t count) { return std::string(count, '\xDB'); }
