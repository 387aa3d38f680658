#pragma once
// A fresh empty directory made the current one for the life of the object, so that a
// test's files (documents, help file, scratch file) meet no other test's, even when
// the tests run in parallel processes. The old current directory comes back after.

#include <filesystem>
#include <string>
#include <string_view>

class ScopedTempDirectory {
public:
    ScopedTempDirectory();
    ~ScopedTempDirectory();
    ScopedTempDirectory(const ScopedTempDirectory&) = delete;
    ScopedTempDirectory& operator=(const ScopedTempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes the bytes exactly as given (no line-end translation).
    void writeFile(const std::string& name, std::string_view bytes) const;
    std::string readFile(const std::string& name) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
