/*
 * Gives fuzz targets a scratch directory, files in it and a screen fed from a list of keys. The
 * folder, the keys and the backend are process-wide and outlast a single input. prepareFuzzProcess
 * has to run before writeFuzzFile, which opens relative names in the current directory.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"

namespace {

// Owns the bytes that the KeyFeed in backend only points to.
std::string feedKeys;
std::unique_ptr<KeyFeed> backend;
std::filesystem::path scratchFolder;

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

}  // namespace

void prepareFuzzProcess() {
    if (scratchFolder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tovra-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        scratchFolder = pattern;
        // Registered once, right after the folder is first made.
        std::atexit(removeScratchFolder);
    }
    // Every input, not only the first: a replaying test may have moved elsewhere since,
    // and a clean-up of the temporary area may have taken the folder.
    std::error_code missing;
    std::filesystem::current_path(scratchFolder, missing);
    if (missing) {
        std::filesystem::create_directories(scratchFolder);
        std::filesystem::current_path(scratchFolder);
    }
    setConsoleEcho(false);
}

void writeFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) std::abort();
    // An empty input skips the write and leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    if (std::fclose(out) != 0) std::abort();
}

unsigned char KeyFeed::waitForKey(const Surface&) {
    if (position_ >= size_) throw ScriptEnded{};
    return data_[position_++];
}

void startHeadlessScreen(const std::string& keys) {
    // Detached first, because the next lines change the old feed's keys and then destroy it.
    setActiveBackend(nullptr);
    feedKeys = keys;
    backend = std::make_unique<KeyFeed>(reinterpret_cast<const std::uint8_t*>(feedKeys.data()),
                                        feedKeys.size());
    setActiveBackend(backend.get());
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) std::abort();
}
