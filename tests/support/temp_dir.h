#pragma once
// A fresh folder for one test, made the current directory while the object lives, and
// removed with everything in it afterwards.

#include <filesystem>
#include <string>
#include <string_view>

class ScopedTempDir {
  public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes the bytes exactly as given (no line-end translation).
    void writeFile(const std::string& name, std::string_view bytes) const;
    std::string readFile(const std::string& name) const;

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
