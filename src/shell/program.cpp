#include "shell/program.h"

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "entry/text_field_editor.h"
#include "menu/help.h"
#include "platform/console.h"
#include "platform/halt.h"
#include "platform/program_title.h"

int runTovra() {
    document = {};
    menu = {};
    freeTextInput = false;
    // A run cut short (a test script running out mid-command) may leave the one file
    // handle open; a fresh handle closes it.
    documentFile = {};
    helpFileName.clear();
    resetConsole();
    setProgramTitle("tovra");
    try {
        startUp();
        mainLoop();
    } catch (const ProgramHalt& halt) {
        return halt.exitCode;
    }
}
