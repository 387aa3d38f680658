// Writes the screen tovra shows after the keys given, drawn by a headless run: the
// screen of the key wait that finds them used up. The pointer's window test compares
// what its clicks and wheel show with what the keys they stand for show.
//
// Usage: expected_screen OUT.png HEX...   (each HEX one key code, e.g. 0 4d for Right)
#include <cstdio>
#include <string>

#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/surface.h"
#include "platform/png/png_writer.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: expected_screen OUT.png HEX...\n");
        return 2;
    }
    std::string keys;
    for (int i = 2; i < argc; ++i)
        keys.push_back(static_cast<char>(std::stoul(argv[i], nullptr, 16)));
    ScriptBackend script(keys);
    script.keepFinalSnapshotOnly();
    setActiveBackend(&script);
    try {
        runTovra();
    } catch (const ScriptEnded&) {
        // The keys are used up: the screen now shown is the one wanted.
    }
    setActiveBackend(nullptr);
    if (script.snapshots().empty()) return 1;
    return writeSurfacePng(script.snapshots().back(), std::string(argv[1])).empty() ? 0 : 1;
}
