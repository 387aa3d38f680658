// tovra in a browser page: the same program on the page's back end.
#include "core/run_options.h"
#include "platform/backends/web/web_backend.h"
#include "platform/graphics/backend.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    // The page passes --formulas when its box "Pocitat vzorce" is ticked.
    takeFormulasSwitch(argc, argv);
    auto page = makeWebBackend();
    setActiveBackend(page.get());
    const int exitCode = runTovra();
    reportWebProgramEnd(exitCode);
    return exitCode;
}
