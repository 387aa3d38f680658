/*
 * Starts and ends graphics on a caller's back end, which must stay alive between the two calls.
 */
#include "support/headless_screen.h"

#include "platform/graphics/graphics.h"

bool openHeadlessScreen(Backend& backend) {
    setActiveBackend(&backend);
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    return graphresult() == grOk;
}

void closeHeadlessScreen() {
    closegraph();
    setActiveBackend(nullptr);
}
