// curvedemo: the demo in an SDL window.
#include "demo/curve_demo.h"
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    auto window = makeSdlBackend();
    setActiveBackend(window.get());
    const int exitCode = runCurveDemo();
    setActiveBackend(nullptr);
    return exitCode;
}
