// tovra in a browser page: the same program on the page's back end.
#include "platform/backend.h"
#include "platform/web_backend.h"
#include "plot/curve_sweep.h"
#include "shell/program.h"

int main() {
    // The fast sweep is proven equal to the sample-by-sample one with the desktop's
    // 80-bit long double; with WebAssembly's wider one it draws a few pixels otherwise,
    // so the browser draws sample by sample.
    setCurveLoop(drawCurvesReference);
    auto page = makeWebBackend();
    setActiveBackend(page.get());
    const int exitCode = runTovra();
    reportWebProgramEnd(exitCode);
    return exitCode;
}
