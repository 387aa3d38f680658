// tovra: the chart program in an SDL window.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main() {
    auto window = makeSdlBackend();
    setActiveBackend(window.get());
    setConsoleEcho(true);
    return runTovra();
}
