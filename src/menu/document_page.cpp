#include "core/menu_state.h"
#include "files/document_commands.h"
#include "menu/help.h"
#include "menu/layout_page.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"
#include "plot/draw_chart.h"

void runDocumentPage() {
    if (!enteredOnSlot(0)) return;
    menu.selected = 0;
    beginPageScreen();
    for (;;) {
        serveHelpKey();
        saveDocument();
        runColourPage();
        runAxisPage();
        drawChart();
        runLayoutPage();
        // A sub-page may have blanked the screen since the box was drawn.
        drawHelpKeyBox();
        menu.iconCount = 6;
        menu.page = MenuPage::DocumentPage;
        menu.paintIndex = 0;
        menu.paintX = 32;
        menu.paintY = 32;
        runMenu();
        if (enteredOnSlot(0)) {
            blankScreen();
            return;
        }
    }
}
