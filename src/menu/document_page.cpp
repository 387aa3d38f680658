/*
 * Runs the document page as a loop that calls the save command, the sub-pages and the chart in
 * turn and then shows the menu. A choice made in the menu is therefore acted on in the next pass.
 */
#include <cstdint>

#include "core/menu_state.h"
#include "files/document_commands.h"
#include "menu/help.h"
#include "menu/layout_page.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"
#include "plot/draw_chart.h"

namespace {

constexpr std::uint8_t documentIconCount = 6;

}  // namespace

void runDocumentPage() {
    if (!enteredOnSlot(0)) return;
    enterPage();
    for (;;) {
        serveHelpKey();
        saveDocument();
        runColourPage();
        runAxisPage();
        drawChart();
        runLayoutPage();
        // A sub-page may have blanked the screen since the box was drawn.
        drawHelpKeyBox();
        runPageMenu(MenuPage::DocumentPage, documentIconCount);
        // Tested right after the menu, so going back ends the page before the commands are called
        // again.
        if (leftThroughBack()) return;
    }
}
