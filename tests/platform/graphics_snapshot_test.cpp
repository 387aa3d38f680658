#include "platform/graphics/graphics_snapshot.h"

#include <functional>
#include <string>

#include "graphics_fixture.h"

namespace {

class GraphicsSnapshotTest : public GraphicsTest {};

TEST_F(GraphicsSnapshotTest, NoticesEveryChangeToTheScreenOrTheSettings) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"one pixel", [] { putpixel(639, 479, 1); }},
        {"a pixel set to what it was", [] { putpixel(5, 5, 0); }},
        {"background", [] { setbkcolor(3); }},
        {"colour", [] { setcolor(4); }},
        {"fill style", [] { setfillstyle(2, 15); }},
        {"line style", [] { setlinestyle(1, 0, 1); }},
        {"text size", [] { settextstyle(0, HORIZ_DIR, 2); }},
        {"text justification", [] { settextjustify(CENTER_TEXT, CENTER_TEXT); }},
        {"current position", [] { moveto(10, 20); }},
    };
    for (const Case& c : cases) {
        cleardevice();
        setbkcolor(0);
        GraphicsSnapshot snapshot;
        snapshot.take();
        EXPECT_TRUE(snapshot.matchesNow()) << c.name;
        c.change();
        const bool same = c.name == std::string("a pixel set to what it was");
        EXPECT_EQ(snapshot.matchesNow(), same) << c.name;
    }
}

TEST_F(GraphicsSnapshotTest, PutsBackTheScreenAndTheSettings) {
    setfillstyle(1, 12);
    bar(10, 10, 20, 20);
    GraphicsSnapshot snapshot;
    snapshot.take();
    const Surface taken = screenSurface();

    setfillstyle(1, 2);
    bar(0, 0, 639, 479);
    setbkcolor(5);
    snapshot.putBack();
    EXPECT_TRUE(snapshot.matchesNow());
    EXPECT_EQ(screenSurface().pixels, taken.pixels);
    EXPECT_EQ(screenSurface().background, 0);
    // The fill colour of the moment taken, not the one set after it.
    bar(30, 30, 30, 30);
    EXPECT_EQ(screenSurface().at(30, 30), 12);
}

TEST_F(GraphicsSnapshotTest, TwoSnapshotsAreTheSameOnlyWithTheSameScreenAndSettings) {
    GraphicsSnapshot first, second;
    first.take();
    second.take();
    EXPECT_TRUE(first.sameAs(second));
    putpixel(320, 240, 9);
    second.take();
    EXPECT_FALSE(first.sameAs(second));
    putpixel(320, 240, 0);
    second.take();
    EXPECT_TRUE(first.sameAs(second));
    setcolor(2);
    second.take();
    EXPECT_FALSE(first.sameAs(second));
}

}  // namespace
