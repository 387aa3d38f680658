#include "platform/graphics/cleared_drawing.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "graphics_fixture.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/graphics_snapshot.h"
#include "platform/graphics/repeated_drawing.h"

namespace {

class ClearedDrawingTest : public GraphicsTest {
  protected:
    void TearDown() override {
        keepRepeatedDrawings(true);
        GraphicsTest::TearDown();
    }
};

// What the drawing is drawn from besides the settings, as a chart is from its document.
int input = 0;
int drawings = 0;

// Clears, then draws with settings it finds (colour, line style, fill, position, text
// size) and sets some of its own, reads pixels it drew itself and changes the background.
void chartLike() {
    ++drawings;
    cleardevice();
    lineto(100 + input, 50);
    line(0, 10, 300, 10 + input);
    bar(20, 20, 40 + input, 40);
    setcolor(14);
    circle(200, 200, 10);
    floodfill(200, 200, 14);
    outtextxy(300, 300, "Y");
    // What it leaves shown as index 0 is the background it found, unless it sets one.
    if (input % 2 == 1) setbkcolor(input);
    moveto(input, 7);
}

void failing() {
    ++drawings;
    cleardevice();
    putpixel(5, 5, 3);
    throw std::runtime_error("drawing stopped");
}

// Settings a drawing may start from.
const std::function<void()> starts[] = {
    [] {},
    [] { setcolor(2); },
    [] { setlinestyle(1, 0, 3); },
    [] { setfillstyle(4, 6); },
    [] { moveto(30, 3); },
    [] { settextstyle(0, HORIZ_DIR, 2); },
    [] { setbkcolor(5); },
};

// The screen, settings and background left, drawing for real from the settings now.
struct Result {
    Surface screen;
    GraphicsState state;
};
Result drawnFresh(void (*draw)()) {
    GraphicsSnapshot start;
    start.take();
    draw();
    Result result{screenSurface(), graphicsState()};
    start.putBack();
    return result;
}

// Whatever came before (other inputs, other settings, other pixels on the screen, more
// starts than kept), the kept drawing leaves what drawing it leaves, and it draws only
// where no start of the same settings and inputs is kept.
TEST_F(ClearedDrawingTest, LeavesWhatDrawingLeaves) {
    ClearedDrawing kept(ClearedDrawing::Start::ClearsFirst, 3);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t s = 0; s < std::size(starts); ++s) {
            for (input = 0; input < 3; ++input) {
                const std::string what = "round " + std::to_string(round) + ", input " +
                                         std::to_string(input) + ", start " + std::to_string(s);
                for (int time = 0; time < 2; ++time) {
                    graphicsState() = GraphicsState{};
                    setbkcolor(0);
                    // Other pixels before, different each time.
                    setfillstyle(1, 9 + time);
                    bar(0, 0, 639, 5 + time);
                    setfillstyle(1, 15);
                    starts[s]();
                    const Result expected = drawnFresh(chartLike);
                    const int drawingsBefore = drawings;
                    kept(std::to_string(input), chartLike);
                    EXPECT_EQ(screenSurface().pixels, expected.screen.pixels) << what;
                    EXPECT_EQ(screenSurface().background, expected.screen.background) << what;
                    EXPECT_TRUE(graphicsState() == expected.state) << what;
                    // The second time comes right after the first from the same start.
                    if (time == 1) {
                        EXPECT_EQ(drawings, drawingsBefore) << what << ": drawn again";
                    }
                }
            }
        }
    }
}

// A title drawn on whatever the screen shows, kept only where that is a blank screen.
void titleLike() {
    ++drawings;
    setcolor(14);
    settextstyle(0, HORIZ_DIR, 4);
    outtextxy(100, 100, "T");
}

TEST_F(ClearedDrawingTest, OnBlankIsKeptOnlyOnABlankScreen) {
    ClearedDrawing kept(ClearedDrawing::Start::OnBlank, 1);
    const struct {
        const char* name;
        void (*before)();
        bool drawn;
    } steps[] = {
        {"blank, first", [] { cleardevice(); }, true},
        {"blank, again", [] { cleardevice(); }, false},
        {"a pixel on the screen", [] { putpixel(0, 0, 4); }, true},
        {"a bar in index 0 over the whole screen", [] { bar(0, 0, 639, 479); }, false},
    };
    for (const auto& step : steps) {
        graphicsState() = GraphicsState{};
        setfillstyle(1, 0);
        step.before();
        graphicsState() = GraphicsState{};
        const Result expected = drawnFresh(titleLike);
        const int before = drawings;
        kept({}, titleLike);
        EXPECT_EQ(screenSurface().pixels, expected.screen.pixels) << step.name;
        EXPECT_TRUE(graphicsState() == expected.state) << step.name;
        EXPECT_EQ(drawings, before + (step.drawn ? 1 : 0)) << step.name;
    }
}

// A drawing put back leaves a screen known as the one it left, so a painter that kept a
// screen after the drawing needs no comparison.
TEST_F(ClearedDrawingTest, PutBackScreenIsKnown) {
    ClearedDrawing kept;
    input = 1;
    kept("1", chartLike);
    GraphicsSnapshot after;
    after.take();
    setbkcolor(0);
    graphicsState() = GraphicsState{};
    putpixel(0, 0, 4);
    kept("1", chartLike);
    EXPECT_TRUE(after.screenKnownSame());
}

// A drawing record gets every call, a drawing that ends by throwing is not kept, and with
// repeated drawings off every call draws.
TEST_F(ClearedDrawingTest, DrawsWhereKeepingWouldMissSomething) {
    ClearedDrawing kept;
    input = 2;
    kept("2", chartLike);

    DrawingRecord record;
    int before = drawings;
    startDrawingRecord(record);
    graphicsState() = GraphicsState{};
    setbkcolor(0);
    kept("2", chartLike);
    stopDrawingRecord();
    EXPECT_EQ(drawings, before + 1);
    EXPECT_FALSE(record.calls.empty());

    for (int time = 0; time < 2; ++time) {
        before = drawings;
        EXPECT_THROW(kept("x", failing), std::runtime_error);
        EXPECT_EQ(drawings, before + 1) << "time " << time;
    }

    keepRepeatedDrawings(false);
    graphicsState() = GraphicsState{};
    setbkcolor(0);
    before = drawings;
    kept("2", chartLike);
    EXPECT_EQ(drawings, before + 1);
}

}  // namespace
