#pragma once
// The folders the program works in, beyond the one current directory of the text
// files: entering the folder of a document named on the command line, the user's
// documents folder, and finding a name among a folder's files as DOS would, without
// regard to case.

#include <optional>
#include <string>
#include <string_view>

// Makes the folder of `path` the current directory and returns the file's name in it
// ("a/b/c.tov" enters "a/b" and gives "c.tov"; a bare name enters nothing). Empty when
// the folder cannot be entered or the path names no file ("", "dir/").
std::optional<std::string> enterFolderOf(std::string_view path);

// The user's documents folder as xdg-user-dir DOCUMENTS gives it: XDG_DOCUMENTS_DIR from
// user-dirs.dirs in $XDG_CONFIG_HOME (default ~/.config), "$HOME/" in front expanded; the
// home folder itself when that file or entry is missing, or names a relative path (empty
// when the home folder is unknown too).
// `home` and `configHome` are $HOME and $XDG_CONFIG_HOME (either may be empty).
std::string userDocumentsFolder(const std::string& home, const std::string& configHome);
// The same for this process's environment.
std::string userDocumentsFolder();

// Makes `folder` (and the folders above it) when missing and enters it; false when it
// cannot be made or entered, and the current directory is then unchanged.
bool enterMadeFolder(const std::string& folder);

// The one entry of the current directory, an ordinary file, whose name equals `name`
// without regard to the case of ASCII letters; empty when there is none or more than one.
std::optional<std::string> onlyFileNamedIgnoringCase(std::string_view name);
