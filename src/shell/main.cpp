// tovra: the chart program in an SDL window.
#include <cstdio>
#include <string>
#include <vector>

#include "core/run_options.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/console/console.h"
#include "platform/files/folders.h"
#include "platform/graphics/backend.h"
#include "shell/command_line.h"
#include "shell/program.h"

namespace {

// The menu entry's start: a folder of its own among the user's documents rather than
// whatever folder the desktop starts programs in (the home folder, as a rule).
void enterDocumentsFolder() {
    const std::string documents = userDocumentsFolder();
    const std::string folder = documents + "/tovra";
    if (documents.empty() || !enterMadeFolder(folder))
        std::fprintf(stderr, "tovra: cannot work in %s; documents stay in the current folder\n",
                     folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = readCommandLine({argv + 1, argv + argc});
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(tovraUsage, stdout);
            std::fputs(formulasUsage, stdout);
            return 0;
        case CommandLine::Action::Version: std::fputs(tovraVersionLine().c_str(), stdout); return 0;
        case CommandLine::Action::Wrong:
            std::fprintf(stderr, "tovra: %s (see --help)\n", line.wrong.c_str());
            return wrongCommandLineExit;
        case CommandLine::Action::Run: break;
    }
    // A document brings its own folder.
    if (line.inDocumentsFolder && line.document.empty()) enterDocumentsFolder();
    setFormulasEvaluated(line.formulas);

    auto window = makeSdlBackend();
    setActiveBackend(window.get());
    setConsoleEcho(true);
    const int exitCode = runTovra(line.document);
    // A stop with a report leaves it on the window's text screen until the user has
    // seen it; the exit code stays the stop's own.
    if (exitCode != 0) window->holdTextScreen();
    setActiveBackend(nullptr);
    return exitCode;
}
