#include "entry/text_field_editor.h"
#include "menu/help.h"
#include "platform/console/console.h"
#include "platform/graphics/cleared_drawing.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"
#include "platform/runtime/halt.h"
#include "shell/program.h"

namespace {

void initialiseGraphics() {
    int driver = VGA;
    int mode = VGAHI;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) {
        consoleWriteLine();
        consoleWriteLine("Nelze inicializovat EGAVGA.BGI");
        haltProgram(1);
    }
}

void drawTitle() {
    setbkcolor(6);
    settextstyle(0, HORIZ_DIR, 15);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    // Dark grey shadow down-right, red edge up-left, the yellow name on top.
    setcolor(8);
    outtextxy(323, 243, "TOVRA");
    setcolor(4);
    outtextxy(317, 237, "TOVRA");
    setcolor(14);
    outtextxy(320, 240, "TOVRA");

    settextstyle(0, HORIZ_DIR, 1);
    setcolor(2);
    outtextxy(320, 11, "Autor: tym projektu TOVRA - program pro kresleni grafu");
    setcolor(1);
    outtextxy(320, 22, "Pro Intel Pentium 300, 64 MB RAM, Windows NT 4.00 nebo jen MS-DOS 7.00");
    setcolor(15);
    outtextxy(320, 470, "Stisknete prosim cokoliv pro pokracovani");
}

}  // namespace

void showTitleScreen() {
    // Every start draws the same title on the blank screen.
    static ClearedDrawing title(ClearedDrawing::Start::OnBlank, 1);
    title({}, drawTitle);

    // Only the first code of a two-part key is taken here; its scan code is left
    // for the start page.
    offerPointerAnyKey();
    ReadKey();
}

void startUp() {
    initialiseGraphics();
    showTitleScreen();
    freeTextInput = true;
    helpFileName = "tovra.hlp";
}
