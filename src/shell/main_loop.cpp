#include <cstdint>

#include "core/document_baseline.h"
#include "core/document_state.h"
#include "core/menu_state.h"
#include "files/document_commands.h"
#include "menu/help.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"
#include "shell/program.h"

namespace {

constexpr std::uint8_t startIconCount = 3;

}  // namespace

void mainLoop(const std::string& startDocument) {
    enterPage();
    bool firstPass = true;
    // The start page: the command chosen with Enter in one pass is carried out at the
    // start of the next, always on a freshly reset document.
    for (;;) {
        resetDocument();
        markDocumentKept();
        exitProgram();
        openDocument();
        if (firstPass) openStartDocument(startDocument);
        firstPass = false;
        runDocumentPage();
        // Left with "Zpet", the document is lost at the next key on the start page
        // whatever the user does, so closing from there has nothing to ask about.
        markDocumentKept();
        serveHelpKey();
        runPageMenu(MenuPage::StartPage, startIconCount);
    }
}
