/*
 * Sets up the program's global state over a scripted back end for one object's lifetime, and
 * judges a snapshot by drawing the expected text again and comparing pixels. The back end is made
 * active before initgraph, because graphics start on the active one.
 */
#include "support/entry_screen.h"

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "entry/text_field_editor.h"
#include "platform/console/console.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/run_state.h"

ScriptedScreen::ScriptedScreen(std::string keys) : backend_(keys), keyCount_(keys.size()) {
    setActiveBackend(&backend_);
    setConsoleEcho(false);
    resetRunState();
    int driver = VGA;
    int mode = VGAHI;
    initgraph(driver, mode, " ");
    beginPageScreen();
    resetDocument();
    freeTextInput = true;
}

ScriptedScreen::~ScriptedScreen() {
    documentFile = {};
    setActiveBackend(nullptr);
}

bool ScriptedScreen::allKeysUsed() const { return backend_.keysUsed() == keyCount_; }

bool showsText(const Surface& shot, int x, int y, std::string_view text, int colour) {
    // Four pixels a character to each side plus a margin of two: for "OK" halfWidth is 10.
    const int halfWidth = 4 * static_cast<int>(text.size()) + 2;
    // The box is first filled with a colour other than the text's, so that black text
    // can be told from its ground too.
    cleardevice();
    setfillstyle(1, colour == 0 ? 15 : 0);
    bar(x - halfWidth, y - 6, x + halfWidth, y + 6);
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(colour);
    outtextxy(x, y, text);
    const Surface& drawn = screenSurface();
    for (int py = y - 6; py <= y + 6; ++py) {
        for (int px = x - halfWidth; px <= x + halfWidth; ++px) {
            if (px < 0 || py < 0 || px >= screenWidth || py >= screenHeight) continue;
            // Only being in this colour or not counts: two different other colours at a pixel
            // still match, so the snapshot's background is free.
            if ((drawn.at(px, py) == colour) != (shot.at(px, py) == colour)) return false;
        }
    }
    return true;
}
