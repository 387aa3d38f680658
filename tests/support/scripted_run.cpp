/*
 * Runs the whole program against a script back end and gathers the results into a ScriptedRun
 * before that back end, a local of each runScripted, is destroyed.
 */
#include "support/scripted_run.h"

#include "platform/graphics/backend.h"
#include "shell/program.h"

namespace {

ScriptedRun runOn(ScriptBackend& backend, const std::string& startDocument = {}) {
    setActiveBackend(&backend);
    setConsoleEcho(false);
    ScriptedRun run;
    try {
        // When the script runs out the exception skips this assignment, so exitCode stays -1.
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

}  // namespace

ScriptedRun runScripted(const std::string& keys, bool screenAvailable,
                        const std::string& startDocument) {
    ScriptBackend backend(keys, screenAvailable);
    return runOn(backend, startDocument);
}

ScriptedRun runScripted(const PointerScript& script) {
    ScriptBackend backend(script.keys);
    // Events are handed over before the run starts, each tied to the number of key bytes scripted
    // before it.
    for (const PointerScript::Event& event : script.events)
        backend.addPointerEvent(event.keyIndex, event.action, event.x, event.y);
    return runOn(backend);
}
