/*
 * Checks that a GraphicsSnapshot holds the pixels and settings of one moment and can bring them
 * back. The tests share a pattern: draw a known screen, take a snapshot, change something, then
 * ask matchesNow, sameAs or screenKnownSame, or put the snapshot back. The answers are checked
 * against plain Surface copies, lit pixels or listed results, so that the class isn't judged by
 * its own comparisons alone. The screen and the settings are global to the graphics calls, so the
 * loops reset what an earlier case left behind before they take again.
 */
#include "platform/graphics/graphics_snapshot.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "graphics_fixture.h"

namespace {

class GraphicsSnapshotTest : public GraphicsTest {};

// The snapshot is taken anew inside the loop, so a setting left by an earlier case is part of what
// it holds. A case only has to change something from that moment on.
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
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses.
        const bool same = c.name == std::string("a pixel set to what it was");
        EXPECT_EQ(snapshot.matchesNow(), same) << c.name;
    }
}

TEST_F(GraphicsSnapshotTest, PutsBackTheScreenAndTheSettings) {
    setfillstyle(1, 12);
    bar(10, 10, 20, 20);
    GraphicsSnapshot snapshot;
    snapshot.take();
    // A copy by value, which later drawing leaves alone, so the pixels put back are compared with
    // something other than the snapshot.
    const Surface taken = screenSurface();

    // Pixels, fill colour and background all move away from what was taken, so that each of them
    // has to come back.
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
    // Sameness goes by content: the pixel was written twice since the first snapshot, yet with
    // index 0 back in place the two are the same again.
    putpixel(320, 240, 0);
    second.take();
    EXPECT_TRUE(first.sameAs(second));
    setcolor(2);
    second.take();
    EXPECT_FALSE(first.sameAs(second));
}

// What changed from a base, put back over the base: the screen and the settings as they
// were when taken, whichever rows changed, the first and the last included.
TEST_F(GraphicsSnapshotTest, ChangesFromABasePutBackOverTheBase) {
    struct Case {
        const char* name;
        std::function<void()> change;
        // What changesNothing must answer: true also where a write left the pixel as it was.
        bool nothing;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"a pixel set to what it was", [] { putpixel(7, 300, 3); }, true},
        {"top row", [] { putpixel(0, 0, 5); }, false},
        {"bottom row", [] { putpixel(639, 479, 5); }, false},
        {"rows in the middle", [] { bar(100, 201, 300, 250); }, false},
        {"top and bottom", [] { line(0, 0, 639, 479); }, false},
        {"a setting only", [] { setcolor(12); }, false},
        {"background only", [] { setbkcolor(2); }, false},
    };
    for (const Case& c : cases) {
        // Earlier cases leave a colour of 12 or a background of 2 behind, so the base is rebuilt
        // in full. The pixel of index 3 at (7, 300) keeps the base from being blank, and is the
        // one the second case writes again with the same index.
        cleardevice();
        setbkcolor(0);
        setcolor(15);
        setfillstyle(1, 9);
        putpixel(7, 300, 3);
        GraphicsSnapshot base, changes;
        base.take();
        c.change();
        const Surface changed = screenSurface();
        changes.takeChangesFrom(base);
        EXPECT_EQ(changes.changesNothing(), c.nothing) << c.name;
        // A full snapshot of the changed state, the measure for what base and changes together
        // must give back.
        GraphicsSnapshot after;
        after.take();
        // The base has to be on the screen first, because the changes are put back over it.
        // Checking it here also shows that taking the changes left the base as it was.
        base.putBack();
        EXPECT_TRUE(base.matchesNow()) << c.name;
        changes.putBack();
        EXPECT_TRUE(after.matchesNow()) << c.name;
        EXPECT_EQ(screenSurface().pixels, changed.pixels) << c.name;
    }
}

// A snapshot known to hold the screen stays known only while nothing writes to it;
// what any primitive writes, even the pixels that were there, ends that, and a
// comparison that finds the screen the same makes it known again. A cleared screen is
// known as every snapshot of a cleared screen.
TEST_F(GraphicsSnapshotTest, KnownSameOnlyUntilTheScreenIsWritten) {
    // Holds a dot at (9, 9) that the screens in the loop lack, so putting it back there counts as
    // a write that changes pixels.
    GraphicsSnapshot elsewhere;
    putpixel(9, 9, 4);
    elsewhere.take();
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a pixel", [] { putpixel(1, 1, 2); }},
        {"a pixel set to what it was", [] { putpixel(5, 5, 0); }},
        {"line", [] { line(0, 0, 9, 9); }},
        {"bar", [] { bar(3, 3, 4, 4); }},
        {"bar3d", [] { bar3d(3, 3, 9, 9, 2, true); }},
        {"circle", [] { circle(50, 50, 10); }},
        {"text", [] { outtextxy(20, 20, "A"); }},
        {"flood fill", [] { floodfill(300, 300, 15); }},
        {"another screen put back", [&elsewhere] { elsewhere.putBack(); }},
    };
    for (const Case& c : cases) {
        cleardevice();
        // A lit pixel keeps this screen from being a cleared one, which would be known by another
        // way.
        putpixel(100, 100, 7);
        GraphicsSnapshot snapshot;
        snapshot.take();
        EXPECT_TRUE(snapshot.screenKnownSame()) << c.name;
        // Settings and the background are not the pixels.
        setcolor(3);
        setbkcolor(1);
        EXPECT_TRUE(snapshot.screenKnownSame()) << c.name;
        // Back to the colour and background of the moment taken, since matchesNow below compares
        // the settings too and must differ only by what the case wrote.
        setcolor(15);
        setbkcolor(0);
        c.write();
        EXPECT_FALSE(snapshot.screenKnownSame()) << c.name;
        const bool same = c.name == std::string("a pixel set to what it was");
        EXPECT_EQ(snapshot.matchesNow(), same) << c.name;
        // The first answer may change what is known about the screen; the second must come out the
        // same regardless.
        EXPECT_EQ(snapshot.matchesNow(), same) << c.name << ", asked again";
        snapshot.putBack();
        EXPECT_TRUE(snapshot.screenKnownSame()) << c.name;
        c.write();
        snapshot.putBack();
        // Writes the 7 that is already there: the screen stops being known but still matches, so
        // the comparison that follows has to make it known again.
        putpixel(100, 100, 7);
        EXPECT_TRUE(snapshot.matchesNow()) << c.name;
        EXPECT_TRUE(snapshot.screenKnownSame()) << c.name;
    }
    // Found to differ, then drawn back to the same.
    GraphicsSnapshot dot;
    dot.take();
    putpixel(100, 100, 0);
    // Asked twice, so that the answer "differs" holds when repeated, and then must not outlast the
    // write that restores the 7.
    EXPECT_FALSE(dot.matchesNow());
    EXPECT_FALSE(dot.matchesNow());
    putpixel(100, 100, 7);
    EXPECT_TRUE(dot.matchesNow());

    cleardevice();
    GraphicsSnapshot blank;
    blank.take();
    bar(0, 0, 639, 479);
    EXPECT_FALSE(blank.screenKnownSame());
    cleardevice();
    // Asked before matchesNow, which would make the screen known by comparing; here the clearing
    // alone has to do it.
    EXPECT_TRUE(blank.screenKnownSame());
    EXPECT_TRUE(blank.matchesNow());

    // So is a bar over it all in index 0, of any pattern, outlined in index 0; one that
    // leaves another colour is not.
    struct Cover {
        const char* name;
        std::function<void()> draw;
        // Whether the drawing leaves index 0 everywhere. With its top at y = 2, the bar3d with
        // depth leaves most of rows 0 and 1 in index 9, while the one from y = -1 covers them.
        bool blank;
    };
    const Cover covers[] = {
        {"bar3d in 0", [] { bar3d(0, 0, 639, 479, 0, true); }, true},
        {"bar3d with depth", [] { bar3d(-1, 2, 700, 479, 5, true); }, false},
        {"bar3d with depth, over all", [] { bar3d(-9, -1, 700, 479, 5, true); }, true},
        {"bar beyond the edges", [] { bar(-5, -5, 700, 700); }, true},
        {"patterned bar",
         [] {
             setfillstyle(3, 0);
             bar(0, 0, 639, 479);
         },
         true},
        {"bar3d outlined in 5",
         [] {
             setcolor(5);
             bar3d(0, 0, 639, 479, 0, true);
         },
         false},
        {"bar in 2",
         [] {
             setfillstyle(1, 2);
             bar(0, 0, 639, 479);
         },
         false},
        {"bar short of the bottom row", [] { bar(0, 0, 639, 478); }, false},
    };
    for (const Cover& c : covers) {
        cleardevice();
        setcolor(0);
        setfillstyle(1, 0);
        blank.take();
        // The screen is filled with 9 before the cover is drawn, so a pixel the cover misses stays
        // lit. Colour and fill then return to 0, which the cases rely on unless they set their
        // own.
        setfillstyle(1, 9);
        bar(0, 0, 639, 479);
        setcolor(0);
        setfillstyle(1, 0);
        c.draw();
        EXPECT_EQ(blank.screenKnownSame(), c.blank) << c.name;
        // Looks at the pixels themselves, so the expected value in the table is checked as well as
        // the snapshot's answer.
        EXPECT_EQ(lit().empty(), c.blank) << c.name;
    }
}

// Snapshots of one screen share its pixels; one taken again, put back, found the same or
// ended must never change what another holds. Random steps over a few screens that recur,
// each snapshot checked against a plain copy of what it took.
TEST_F(GraphicsSnapshotTest, SnapshotsOfOneScreenStayTheirOwn) {
    // The plain copy: pixels and drawing colour are enough, as the steps below change nothing
    // else.
    struct Taken {
        Surface screen;
        int colour;
    };
    constexpr std::size_t count = 4;
    std::array<std::unique_ptr<GraphicsSnapshot>, count> snapshots;
    // Empty until the snapshot of the same index is taken; the steps that need a taken snapshot
    // skip such a slot.
    std::array<std::optional<Taken>, count> expected;
    for (auto& s : snapshots) s = std::make_unique<GraphicsSnapshot>();
    const auto now = [] { return Taken{screenSurface(), getcolor()}; };
    const auto same = [](const Taken& a, const Taken& b) {
        return a.screen.pixels == b.screen.pixels && a.colour == b.colour;
    };
    // The fixed seed repeats the same steps on each run, so the step number in a failure can be
    // reached again.
    std::mt19937 random(25);
    for (int step = 0; step < 3000; ++step) {
        const std::size_t i = random() % count;
        const std::size_t j = random() % count;
        switch (random() % 8) {
            case 0: cleardevice(); break;
            case 1:
                // Three places, x = 0, 300 or 600, with index 0 or 1 give just eight screens, so
                // different snapshots often hold the same one.
                putpixel(static_cast<int>(random() % 3) * 300, 7, static_cast<int>(random() % 2));
                break;
            case 2: setcolor(static_cast<int>(random() % 2)); break;
            case 3:
                snapshots[i]->take();
                expected[i] = now();
                break;
            case 4:
                if (!expected[i]) break;
                snapshots[i]->putBack();
                EXPECT_TRUE(same(now(), *expected[i])) << "step " << step;
                break;
            case 5:
                if (!expected[i]) break;
                EXPECT_EQ(snapshots[i]->matchesNow(), same(now(), *expected[i])) << "step " << step;
                break;
            case 6:
                if (!expected[i] || !expected[j]) break;
                // i and j may be equal, and a snapshot must then be the same as itself.
                EXPECT_EQ(snapshots[i]->sameAs(*snapshots[j]), same(*expected[i], *expected[j]))
                    << "step " << step;
                break;
            case 7:
                // Ends the old snapshot while others may still share its pixels; later steps on
                // those show whether they kept them.
                snapshots[i] = std::make_unique<GraphicsSnapshot>();
                expected[i].reset();
                break;
        }
    }
}

}  // namespace
