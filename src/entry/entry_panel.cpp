#include "entry/entry_panel.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"

namespace {

constexpr int frameLeft = 156, frameTop = 218, frameRight = 484, frameBottom = 262;
constexpr int dividerY = 240;

}  // namespace

void drawEntryFrame() {
    setcolor(15);
    setfillstyle(1, 14);
    // Degenerate bar3d calls are one-pixel lines; their yellow fill lies under the white
    // outline and so never shows.
    bar3d(frameLeft, frameTop, frameRight, frameTop, 0, true);
    bar3d(frameLeft, frameBottom, frameRight, frameBottom, 0, true);
    bar3d(frameLeft, frameTop, frameLeft, frameBottom, 0, true);
    bar3d(frameRight, frameTop, frameRight, frameBottom, 0, true);
}

void drawEntryInner(std::string_view oldText) {
    setfillstyle(1, 7);
    bar(158, 220, 482, 260);
    // The divider takes whatever colour is current: white when the panel is first drawn,
    // afterwards the colour of the last text drawn.
    bar3d(frameLeft, dividerY, frameRight, dividerY, 0, true);
    setcolor(6);
    outtextxy(320, 229, oldText);
}

void drawEntryNewText(std::string_view newText) {
    setcolor(0);
    outtextxy(320, 252, newText);
}

void typeIntoNewText(Text40& text, unsigned char code, bool accepted) {
    if (code == keyBackspace) {
        if (text.length > 0) --text.length;
        return;
    }
    if (accepted && text.length < Text40::capacity()) {
        text.chars[text.length] = static_cast<char>(code);
        ++text.length;
    }
}
