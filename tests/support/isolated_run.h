#pragma once
// Faults a test cannot make in its own process: a file system that is full or
// read-only, a file-size limit. The body runs in a forked child, optionally with a tiny
// tmpfs of its own mounted over the test folder in a private mount namespace (as root,
// permission bits do not stop writes, a read-only mount does). The child reports what
// went wrong as text; an empty text means every check held.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct IsolatedOutcome {
    bool permitted = true;  // false: the mount namespace or the mount was refused here
    std::string failure;    // what the body found wrong, or how the child died
};

// Mount options of the tmpfs, e.g. "size=64k"; nullopt runs the body without a mount.
// After the body the child ends at once; nothing it changed reaches the test process.
// A body still running after a minute is killed and reported as hanging.
IsolatedOutcome runIsolated(const std::filesystem::path& folder,
                            const std::optional<std::string>& tmpfsOptions,
                            const std::function<std::string()>& body);

// Inside a body: makes the folder's own mount read-only.
bool remountReadOnly(const std::filesystem::path& folder);
// Inside a body: writes a file "filler" until the file system takes no more.
void fillFileSystem();
