/*
 * Checks when a graphics screen opens and what drawing state the calls keep between them. The
 * InitgraphTest cases install their own back end, open a screen and read graphresult() or the back
 * end's title. The GraphicsStateTest cases use the fixture's screen: they change colours, position
 * or pixels, then compare what lit(), getpixel() and screenSurface() report.
 */
#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/program_title.h"

namespace {

TEST(InitgraphTest, FailsWithoutABackEndOrScreen) {
    int driver = VGA, mode = VGAHI;
    setActiveBackend(nullptr);
    initgraph(driver, mode, " ");
    EXPECT_NE(graphresult(), grOk);

    ScriptBackend noScreen("", false);
    setActiveBackend(&noScreen);
    initgraph(driver, mode, " ");
    EXPECT_NE(graphresult(), grOk);
    // The active back end outlives the test but noScreen is a local, so its pointer is withdrawn
    // before the object is destroyed.
    setActiveBackend(nullptr);
}

TEST(InitgraphTest, OpensTheScreenUnderTheProgramTitle) {
    ScriptBackend backend("");
    setActiveBackend(&backend);
    int driver = DETECT, mode = 0;
    setProgramTitle("curvedemo");
    initgraph(driver, mode, " ");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_TRUE(backend.screenOpen());
    EXPECT_EQ(backend.title(), "curvedemo");
    closegraph();
    EXPECT_FALSE(backend.screenOpen());

    // The title changes while the screen is closed, so the next opening has to read it afresh.
    // restorecrtmode() must then close the screen just as closegraph() did.
    setProgramTitle("tovra");
    initgraph(driver, mode, " ");
    EXPECT_EQ(backend.title(), "tovra");
    restorecrtmode();
    EXPECT_FALSE(backend.screenOpen());
    setActiveBackend(nullptr);
}

using GraphicsStateTest = GraphicsTest;

TEST_F(GraphicsStateTest, InitgraphClearsTheSurfaceAndRestoresEveryDefault) {
    // Each setting is moved off its default, so one that initgraph leaves alone shows up below.
    // Line, fill and text styles are judged by what they draw.
    setcolor(4);
    setbkcolor(3);
    setlinestyle(1, 0, 3);
    setfillstyle(3, 2);
    settextstyle(0, VERT_DIR, 4);
    settextjustify(CENTER_TEXT, BOTTOM_TEXT);
    moveto(50, 60);
    putpixel(10, 10, 9);

    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(getbkcolor(), 0);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);

    // Solid thin line in colour 15.
    line(0, 100, 19, 100);
    PixelSet expected;
    // Both end points belong to the line, so x 0 to 19 gives 20 pixels.
    for (int x = 0; x < 20; ++x) expected.insert({x, 100});
    EXPECT_EQ(lit(), expected);
    EXPECT_EQ(getpixel(7, 100), 15);

    // Solid fill in colour 15.
    cleardevice();
    bar(8, 8, 9, 9);
    EXPECT_EQ(lit(), (PixelSet{{8, 8}, {9, 8}, {8, 9}, {9, 9}}));
    EXPECT_EQ(getpixel(9, 9), 15);

    // Horizontal size-1 text justified left/top: the solid block fills the 8 x 8 cell
    // whose top left corner is the given point.
    cleardevice();
    // A text size left at 4 would fill 32 x 32 pixels here.
    outtextxy(40, 40, "\xdb");
    PixelSet block;
    for (int y = 40; y < 48; ++y)
        for (int x = 40; x < 48; ++x) block.insert({x, y});
    EXPECT_EQ(lit(), block);
}

TEST_F(GraphicsStateTest, BackgroundChangesHowIndexZeroShowsNotThePixels) {
    putpixel(5, 5, 12);
    setbkcolor(6);
    EXPECT_EQ(getbkcolor(), 6);
    EXPECT_EQ(screenSurface().background, 6);
    EXPECT_EQ(getpixel(0, 0), 0);
    EXPECT_EQ(screenSurface().shownColour(0, 0), 6);
    EXPECT_EQ(screenSurface().shownColour(5, 5), 12);
    // Drawing in colour 0 paints the background.
    putpixel(5, 5, 0);
    EXPECT_EQ(screenSurface().shownColour(5, 5), 6);
}

TEST_F(GraphicsStateTest, CleardeviceBlanksAndHomesTheCurrentPosition) {
    moveto(300, 200);
    lineto(310, 200);
    EXPECT_EQ(getx(), 310);
    cleardevice();
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
    // Cleared again while still blank: the position is homed all the same, and the next
    // drawing and clear are seen.
    moveto(20, 30);
    cleardevice();
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
    putpixel(3, 4, 9);
    cleardevice();
    EXPECT_TRUE(lit().empty());
}

TEST_F(GraphicsStateTest, PixelsOffTheScreenAreIgnoredAndReadAsZero) {
    const Pixel outside[] = {
        {-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-5000000000LL, 3}, {INT64_MAX, INT64_MIN}};
    // The first four points lie one step past each edge. Without a range check, (640, 0) would
    // give index 0 * 640 + 640, which is pixel (0, 1), so the surface is also checked for stray
    // pixels.
    for (const auto& [x, y] : outside) {
        putpixel(x, y, 14);
        EXPECT_EQ(getpixel(x, y), 0);
    }
    EXPECT_TRUE(lit().empty());

    const Pixel corners[] = {{0, 0}, {639, 0}, {0, 479}, {639, 479}};
    for (const auto& [x, y] : corners) putpixel(x, y, 9);
    for (const auto& [x, y] : corners) EXPECT_EQ(getpixel(x, y), 9);
    EXPECT_EQ(lit().size(), 4u);
}

TEST_F(GraphicsStateTest, ColoursKeepTheirLowFourBits) {
    // 21 & 15 is 5, and 31 & 15 below is 15.
    putpixel(1, 1, 16 + 5);
    EXPECT_EQ(getpixel(1, 1), 5);
    setcolor(31);
    EXPECT_EQ(getcolor(), 15);
}

}  // namespace
