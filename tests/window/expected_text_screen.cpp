// Writes the text screen tovra must show after opening the document "bad" of the
// current folder, drawn from the console of a headless run with the same keys: one PNG
// with the cursor shown and one without, as the window may be caught in either phase.
#include <cstdio>
#include <string>

#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/graphics/backend.h"
#include "platform/png/png_writer.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: expected_text_screen CURSOR-ON.png CURSOR-OFF.png\n");
        return 2;
    }
    // Past the title screen, "Otevrit", the name "bad".
    ScriptBackend script("x" + scriptKey::right + scriptKey::enter + "bad" + scriptKey::enter);
    setActiveBackend(&script);
    const int exitCode = runTovra();
    setActiveBackend(nullptr);
    if (exitCode != 2 || script.screenOpen()) return 1;
    Surface screen;
    drawTextScreen(consoleModel(), TextBlink{true, true}, screen);
    if (!writeSurfacePng(screen, std::string(argv[1])).empty()) return 1;
    drawTextScreen(consoleModel(), TextBlink{true, false}, screen);
    return writeSurfacePng(screen, std::string(argv[2])).empty() ? 0 : 1;
}
