// tovra: the chart program in an SDL window.
#include "core/run_options.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/backend.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    takeFormulasSwitch(argc, argv);
    auto window = makeSdlBackend();
    setActiveBackend(window.get());
    setConsoleEcho(true);
    const int exitCode = runTovra();
    // A stop with a report leaves it on the window's text screen until the user has
    // seen it; the exit code stays the stop's own.
    if (exitCode != 0) window->holdTextScreen();
    setActiveBackend(nullptr);
    return exitCode;
}
