/*
 * Ends the program when its menu slot was entered, and otherwise returns at once; the farewell is
 * written blinking, then again on a cleared screen.
 */
#include "core/menu_state.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/runtime/halt.h"
#include "shell/program.h"

void exitProgram() {
    if (!enteredOnSlot(2)) return;
    closegraph();
    consoleWriteLine();
    TextColor(7 + Blink);
    consoleWriteLine("Konec programu ...");
    Delay(777);
    TextBackground(0);
    TextColor(7);
    ClrScr();
    consoleWriteLine("Konec programu ...");
    TextBackground(0);
    haltProgram(0);
}
