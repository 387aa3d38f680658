#pragma once
// Writing a file that replaces an existing one only once it is complete.

#include <functional>
#include <string>

// Calls write with the name of a temporary file beside path and renames that file over
// path when write returns empty (its reason otherwise), so that a file that cannot be
// written never costs the old one. A link is followed to the file it names, and the old
// file's mode kept (a new file gets 0666 less the umask); a device or a pipe is written
// as it is. Empty when written, otherwise why not.
std::string writeReplacing(const std::string& path,
                           const std::function<std::string(const std::string&)>& write);
