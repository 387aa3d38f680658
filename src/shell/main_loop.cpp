#include <cstdint>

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

void mainLoop() {
    enterPage();
    // The start page: the command chosen with Enter in one pass is carried out at the
    // start of the next, always on a freshly reset document.
    for (;;) {
        resetDocument();
        exitProgram();
        openDocument();
        runDocumentPage();
        serveHelpKey();
        runPageMenu(MenuPage::StartPage, startIconCount);
    }
}
