#include "platform/runtime/program_location.h"

#include <unistd.h>

#include <array>

std::string programDirectory() {
    // The kernel's link names the executable itself, whatever PATH lookup, relative path
    // or symbolic link started it.
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
    std::string path(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // An executable in the root folder has "/" as its folder.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
