// tovra: the chart program in an SDL window.
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/backend.h"
#include "shell/program.h"

int main() {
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
