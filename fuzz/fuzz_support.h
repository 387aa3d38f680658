#pragma once
// What every fuzz target needs: a private scratch folder as the current directory, a
// headless screen, and a way to put bytes into a file there. The same targets are
// replayed in-process by the reliability tests, so nothing here assumes that one
// input is the only thing the process ever does.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/backend.h"

// Makes the process's private temporary folder the current directory (created on the
// first call, removed when the process exits) and silences the console echo.
void prepareFuzzProcess();
// Replaces the file `name` in the current directory with the given bytes.
void writeFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Keys from a buffer, the last one followed by ScriptEnded. No picture of the screen is
// kept: each would be a 300 KB copy that no target looks at.
class KeyFeed : public Backend {
  public:
    KeyFeed(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool openScreen(const std::string&) override { return true; }
    void closeScreen() override {}
    unsigned char waitForKey(const Surface&) override;
    void delay(const Surface&, unsigned) override {}

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
// Starts graphics on a fresh key feed that delivers `keys`.
void startHeadlessScreen(const std::string& keys);
