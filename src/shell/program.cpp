#include "shell/program.h"

#include "platform/halt.h"
#include "platform/program_title.h"
#include "platform/run_state.h"

int runTovra() {
    resetRunState();
    setProgramTitle("tovra");
    try {
        startUp();
        mainLoop();
    } catch (const ProgramHalt& halt) {
        return halt.exitCode;
    }
}
