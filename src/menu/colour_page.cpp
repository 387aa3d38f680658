/*
 * Runs the page that changes the document's five colours. Each pass serves the help key, runs the
 * menu, applies the chosen action straight to the document and then tests whether the user went
 * back. A call made while another slot is chosen returns at once, so the document page can call it
 * on every pass.
 */
#include <cstdint>
#include <utility>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "menu/help.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"

namespace {

constexpr std::uint8_t colourIconCount = 9;

// Mirrors a colour within 0 to 15: 4 becomes 11, and a second inversion gives 4 again.
Colour inverted(Colour c) { return static_cast<Colour>(15 - c); }

void actOnEnter() {
    switch (menu.selected) {
        case 1: document.axisColour = cycleColour(document.axisColour); break;
        case 2: document.titleColour = cycleColour(document.titleColour); break;
        case 3: document.numberColour = cycleColour(document.numberColour); break;
        case 4: document.labelColour = cycleColour(document.labelColour); break;
        case 5: document.backgroundColour = cycleColour(document.backgroundColour); break;
        case 6: std::swap(document.axisColour, document.backgroundColour); break;
        case 7:
            // The background is inverted with the rest, so colours that differed before still
            // differ afterwards.
            document.axisColour = inverted(document.axisColour);
            document.titleColour = inverted(document.titleColour);
            document.numberColour = inverted(document.numberColour);
            document.labelColour = inverted(document.labelColour);
            document.backgroundColour = inverted(document.backgroundColour);
            break;
        case 8: resetColourDefaults(); break;
        default: break;
    }
}

}  // namespace

void runColourPage() {
    if (!enteredOnSlot(2)) return;
    enterPage();
    for (;;) {
        serveHelpKey();
        runPageMenu(MenuPage::ColourPage, colourIconCount);
        if (enteredOnSlot(menu.selected)) actOnEnter();
        if (leftThroughBack()) return;
    }
}
