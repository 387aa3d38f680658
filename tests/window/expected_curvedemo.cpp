// Writes the picture curvedemo shows, drawn on the script back end, as a PNG: what the
// window test expects the real window to show.
#include <cstdio>
#include <string>

#include "demo/curve_demo.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/png/png_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: expected_curvedemo OUTPUT.png\n");
        return 2;
    }
    ScriptBackend script("\r");
    setActiveBackend(&script);
    const int exitCode = runCurveDemo();
    setActiveBackend(nullptr);
    if (exitCode != 0 || script.snapshots().empty()) return 1;
    return writeSurfacePng(script.snapshots().front(), std::string(argv[1])).empty() ? 0 : 1;
}
