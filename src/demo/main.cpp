// curvedemo: the demo in an SDL window.
#include "demo/curve_demo.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/graphics/backend.h"

int main() {
    auto window = makeSdlBackend();
    setActiveBackend(window.get());
    const int exitCode = runCurveDemo();
    setActiveBackend(nullptr);
    return exitCode;
}
