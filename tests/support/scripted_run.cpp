#include "support/scripted_run.h"

#include "platform/graphics/backend.h"
#include "shell/program.h"

ScriptedRun runScripted(const std::string& keys, bool screenAvailable,
                        const std::string& startDocument) {
    ScriptBackend backend(keys, screenAvailable);
    setActiveBackend(&backend);
    setConsoleEcho(false);
    ScriptedRun run;
    try {
        run.exitCode = runTovra(startDocument);
    } catch (const ScriptEnded&) {
        run.scriptEnded = true;
    }
    setActiveBackend(nullptr);
    run.snapshots = backend.snapshots();
    run.console = consoleModel();
    run.totalDelay = backend.totalDelay();
    run.screenTitle = backend.title();
    run.screenOpenAtEnd = backend.screenOpen();
    return run;
}
