#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/script_backend.h"

namespace {
std::unique_ptr<ScriptBackend> backend;
}

void prepareFuzzProcess() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "tovra-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::current_path(pattern);
    setConsoleEcho(false);
}

void writeFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

void startHeadlessScreen(const std::string& keys) {
    backend = std::make_unique<ScriptBackend>(keys);
    setActiveBackend(backend.get());
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) std::abort();
}
