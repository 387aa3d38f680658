// A window that prints the key codes it reads, one decimal number a line, until Esc:
// lets the window test check the real keyboard path from X events to codes.
#include <cstdio>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/runtime/program_title.h"

int main() {
    auto window = makeSdlBackend();
    setActiveBackend(window.get());
    setProgramTitle("keycodes");
    int driver = DETECT;
    int mode = 0;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) return 1;
    for (;;) {
        const unsigned char code = ReadKey();
        std::printf("%u\n", static_cast<unsigned>(code));
        std::fflush(stdout);
        if (code == 27) break;
    }
    setActiveBackend(nullptr);
    return 0;
}
