#include "shell/program.h"

#include <cstdio>

#include "entry/text_field_editor.h"
#include "menu/help.h"
#include "menu/menu_state.h"
#include "platform/console.h"
#include "platform/halt.h"
#include "platform/program_title.h"
#include "shell/document_state.h"
#include "shell/program_files.h"

namespace {

// A run that was cut short (a test script running out mid-command) may leave the one
// file handle open; its stream is released so the next run starts from nothing.
void releaseDocumentFile() {
    if (documentFile.stream != nullptr) std::fclose(documentFile.stream);
    documentFile = {};
}

}  // namespace

int runTovra() {
    document = {};
    menu = {};
    freeTextInput = false;
    releaseDocumentFile();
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
