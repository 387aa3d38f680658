/*
 * Changes the process's current directory to a wanted folder, works out where the user's documents
 * lie, and searches the current directory for a name. Entering a folder and searching it share no
 * variable but the current directory itself, so a search sees whichever folder was entered last.
 * Finding the documents folder only builds a path and enters nothing. Failures come back as an
 * empty result or false, not through ioResult().
 */
#include "platform/files/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string{value};
}

// The value of a line XDG_DOCUMENTS_DIR="..." as the shell that xdg-user-dir sources it
// would read it: quoted, "$HOME" the only variable, backslash keeping the next character.
std::optional<std::string> documentsEntry(const std::string& line, const std::string& home) {
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    std::size_t i = line.find_first_not_of(" \t");
    // The key has to be the first thing after the blanks, so a line commented out with "#" does
    // not count.
    if (i == std::string::npos || line.compare(i, key.size(), key) != 0) return std::nullopt;
    i += key.size();
    std::string value;
    for (; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (line.compare(i, 5, "$HOME") == 0) {
            value += home;
            // Four more characters are passed here and the fifth by the loop's own ++i: with home
            // "/home/u", "$HOME/Docs" becomes "/home/u/Docs".
            i += 4;
        } else {
            value += line[i];
        }
    }
    if (i == line.size()) return std::nullopt;  // no closing quote
    return value;
}

}  // namespace

std::optional<std::string> enterFolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        if (path.empty()) return std::nullopt;
        return std::string{path};
    }
    const std::string name{path.substr(slash + 1)};
    // Checked before chdir, so "dir/" is refused with the current directory unchanged.
    if (name.empty()) return std::nullopt;
    // For "/c.tov" the slash is at 0 and the part before it is empty, so the root is named
    // outright.
    const std::string folder = slash == 0 ? std::string{"/"} : std::string{path.substr(0, slash)};
    if (chdir(folder.c_str()) != 0) return std::nullopt;
    return name;
}

std::string userDocumentsFolder(const std::string& home, const std::string& configHome) {
    const std::string config = configHome.empty() ? home + "/.config" : configHome;
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line;
    std::optional<std::string> found;
    // Sourced as a shell script, the last assignment wins.
    while (std::getline(dirs, line))
        if (auto value = documentsEntry(line, home)) found = std::move(value);
    if (found && !found->empty() && found->front() == '/') return *found;
    return home;
}

std::string userDocumentsFolder() {
    return userDocumentsFolder(homeDirectory(), environment("XDG_CONFIG_HOME"));
}

bool enterMadeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The error code decides, because create_directories also returns false when the folder
    // already exists.
    if (error) return false;
    return chdir(folder.c_str()) == 0;
}

std::optional<std::string> onlyFileNamedIgnoringCase(std::string_view name) {
    std::error_code error;
    std::optional<std::string> match;
    for (fs::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (!equalIgnoringCase(candidate, name)) continue;
        std::error_code statusError;
        if (!entry->is_regular_file(statusError)) continue;
        // With "A.TOV" and "a.tov" both present, "A.tov" gives nothing rather than whichever the
        // listing happens to show first.
        if (match) return std::nullopt;
        match = candidate;
    }
    // A listing that broke off may have missed a second match, so even a found name is discarded.
    if (error) return std::nullopt;
    return match;
}
