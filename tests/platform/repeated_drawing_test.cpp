#include "platform/graphics/repeated_drawing.h"

#include <functional>
#include <string>

#include "graphics_fixture.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/graphics_snapshot.h"

namespace {

class RepeatedDrawingTest : public GraphicsTest {};

// Drawings of the kinds a page repeats; each draws with settings it finds (line style,
// thickness, text size, justification) as well as ones it sets.
void boxWithLabel() {
    setfillstyle(1, 0);
    bar(600, 440, 639, 479);
    setcolor(10);
    line(603, 443, 636, 443);
    line(603, 443, 603, 476);
    outtextxy(620, 460, "F1");
}
void dashedLines() {
    setlinestyle(3, 0, 1);
    setcolor(14);
    line(0, 5, 200, 5);
    line(0, 7, 200, 9);
    putpixel(639, 0, 3);
}
void settingsOnly() {
    setcolor(4);
    moveto(30, 40);
}
void withBackground() {
    setbkcolor(2);
    putpixel(10, 10, 6);
}

// Settings a drawing may start from, more than the test keeps.
const std::function<void()> starts[] = {
    [] {},
    [] { setlinestyle(0, 0, 3); },
    [] { settextstyle(0, HORIZ_DIR, 3); },
    [] { settextjustify(CENTER_TEXT, CENTER_TEXT); },
    [] { moveto(5, 6); },
    [] { setcolor(1); },
    [] { setfillstyle(3, 5); },
};

// What the repeated drawing leaves, screen and settings, is what drawing it leaves:
// when it was drawn just before, over other pixels, from other settings, and once its
// first settings have been pushed out of the two kept. Where it was drawn just before from the same
// settings, the screen stays known as it was, unwritten.
TEST_F(RepeatedDrawingTest, LeavesWhatDrawingLeaves) {
    struct Case {
        const char* name;
        void (*draw)();
    };
    const Case cases[] = {
        {"box with label", boxWithLabel},
        {"dashed lines and a pixel", dashedLines},
        {"settings only", settingsOnly},
        {"background", withBackground},
    };
    for (const Case& c : cases) {
        cleardevice();
        graphicsState() = GraphicsState{};
        RepeatedDrawing repeated(c.draw, 2);
        const auto step = [&](const std::string& what) {
            GraphicsSnapshot start, drawn;
            start.take();
            c.draw();
            const Surface expected = screenSurface();
            drawn.take();
            start.putBack();
            repeated();
            EXPECT_TRUE(drawn.matchesNow()) << c.name << ", " << what;
            EXPECT_EQ(screenSurface().pixels, expected.pixels) << c.name << ", " << what;
        };
        for (int round = 0; round < 3; ++round) {
            for (std::size_t s = 0; s < std::size(starts); ++s) {
                graphicsState() = GraphicsState{};
                starts[s]();
                const std::string what =
                    "round " + std::to_string(round) + ", start " + std::to_string(s);
                step(what + ", first");
                starts[s]();
                GraphicsSnapshot before;
                before.take();
                step(what + ", again");
                if (c.draw != withBackground) {
                    EXPECT_TRUE(before.screenKnownSame()) << c.name << ", " << what;
                }
                // Over other pixels, inside and around what it draws.
                setfillstyle(1, 9);
                bar(590, 430, 625, 465);
                bar(0, 0, 30, 30);
                starts[s]();
                step(what + ", over other pixels");
            }
        }
    }
}

}  // namespace
