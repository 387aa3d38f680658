// tovra in a browser page: the same program on the page's back end.
#include "platform/backends/web/web_backend.h"
#include "platform/graphics/backend.h"
#include "shell/program.h"

int main() {
    auto page = makeWebBackend();
    setActiveBackend(page.get());
    const int exitCode = runTovra();
    reportWebProgramEnd(exitCode);
    return exitCode;
}
