#include "core/document_state.h"
#include "core/menu_state.h"
#include "files/document_commands.h"
#include "menu/help.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"
#include "shell/program.h"

void mainLoop() {
    menu.selected = 0;
    beginPageScreen();
    // The start page: the command chosen with Enter in one pass is carried out at the
    // start of the next, always on a freshly reset document.
    for (;;) {
        resetDocument();
        exitProgram();
        openDocument();
        runDocumentPage();
        serveHelpKey();
        menu.iconCount = 3;
        menu.page = MenuPage::StartPage;
        menu.paintIndex = 0;
        menu.paintX = 32;
        menu.paintY = 32;
        runMenu();
    }
}
