#include "shell/program.h"

#include "core/run_options.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/program_title.h"
#include "platform/runtime/run_state.h"

int runTovra() {
    resetRunState();
    setProgramTitle(formulasEvaluated() ? "tovra (vzorce)" : "tovra");
    try {
        startUp();
        mainLoop();
    } catch (const ProgramHalt& halt) {
        return halt.exitCode;
    }
}
