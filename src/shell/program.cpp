/*
 * Runs the program from reset state to exit code; the stop arrives as a ProgramHalt exception.
 */
#include "shell/program.h"

#include "core/document_baseline.h"
#include "core/run_options.h"

#include "platform/runtime/halt.h"
#include "platform/runtime/program_title.h"
#include "platform/runtime/run_state.h"
#include "platform/runtime/unsaved_work.h"

int runTovra(const std::string& startDocument) {
    resetRunState();
    setProgramTitle(formulasEvaluated() ? "tovra (vzorce)" : "tovra");
    setUnsavedWorkQuery(documentHasUnsavedChanges);
    try {
        startUp();
        // Never returns, so the catch below is the only normal way out and no return follows it.
        mainLoop(startDocument);
    } catch (const ProgramHalt& halt) {
        // Whatever the document held is gone with the program.
        setUnsavedWorkQuery(nullptr);
        return halt.exitCode;
    }
}
