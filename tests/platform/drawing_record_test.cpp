// The drawing record: drawing with it on lights exactly the pixels drawing without it
// does, and its calls, made again onto a cleared screen, give the same screen.

#include <gtest/gtest.h>

#include <functional>

#include "graphics_fixture.h"
#include "platform/graphics/drawing_record.h"

namespace {

using DrawingRecordTest = GraphicsTest;

struct DrawingCase {
    const char* name;
    std::function<void()> draw;
};

// Every primitive, in the styles and at the places that take their own paths: far off
// the screen, styled and thick lines, outlines, fills bounded by an outline, text of
// both directions and sizes.
const DrawingCase drawingCases[] = {
    {"PolylineInStyles",
     [] {
         setcolor(14);
         moveto(10, 10);
         for (int i = 1; i < 40; ++i) lineto(10 + 15 * i, 10 + (i % 7) * 20);
         setlinestyle(3, 0, 3);
         setcolor(2);
         line(-5000000000000LL, 300, 5000000000000LL, 310);
         setlinestyle(1, 0, 1);
         line(600, 470, 20, 200);
         setlinestyle(2, 0, 3);
         line(100, 100, 100, 100);
     }},
    {"BarsAndOutlines",
     [] {
         setfillstyle(3, 5);
         bar(400, 300, 300, 200);
         setlinestyle(3, 0, 1);
         setcolor(9);
         bar3d(50, 50, 150, 120, 10, true);
         setfillstyle(0, 4);
         bar3d(200, 400, 200, 460, 0, true);
     }},
    {"MarkersFilled",
     [] {
         setcolor(12);
         line(0, 240, 639, 240);
         for (int i = 0; i < 8; ++i) {
             setfillstyle(i % 2 == 0 ? 1 : 2, 12);
             circle(40 + 70 * i, 240, 3 + 3 * i);
             floodfill(41 + 70 * i, 241, 12);
         }
         setlinestyle(0, 0, 3);
         circle(320, 100, 30);
         putpixel(5, 5, 7);
         putpixel(-1, 5, 7);
     }},
    {"Texts",
     [] {
         setcolor(15);
         settextjustify(CENTER_TEXT, CENTER_TEXT);
         settextstyle(0, HORIZ_DIR, 2);
         outtextxy(320, 16, "Graf \xDB\xC1\xC2\xC5");
         settextstyle(0, VERT_DIR, 1);
         settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
         outtextxy(630, 475, "osa y");
         settextstyle(0, HORIZ_DIR, 1);
         settextjustify(LEFT_TEXT, TOP_TEXT);
         outtextxy(-3, -3, "mimo");
     }},
};

class DrawingRecordCases : public DrawingRecordTest,
                           public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingRecordCases, ReplayGivesTheSameScreen) {
    GetParam().draw();
    const Surface unrecorded = screenSurface();

    // The same drawing recorded, after something that a clear then throws away.
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    DrawingRecord record;
    startDrawingRecord(record);
    setcolor(3);
    bar(0, 0, 639, 479);
    cleardevice();
    setcolor(15);
    setlinestyle(0, 0, 1);
    setfillstyle(1, 15);
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    GetParam().draw();
    stopDrawingRecord();
    EXPECT_EQ(screenSurface().pixels, unrecorded.pixels) << "recording changed the drawing";
    ASSERT_FALSE(record.calls.empty());

    cleardevice();
    replayDrawingRecord(record);
    EXPECT_EQ(screenSurface().pixels, unrecorded.pixels) << "the replay differs";
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingRecordCases, ::testing::ValuesIn(drawingCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Segments that go on from each other in one style are one polyline; a change of colour
// or a jump begins the next.
TEST_F(DrawingRecordTest, ConnectedSegmentsJoinOnePolyline) {
    DrawingRecord record;
    startDrawingRecord(record);
    setcolor(4);
    moveto(10, 10);
    lineto(20, 10);
    lineto(20, 30);
    line(20, 30, 40, 40);
    setcolor(5);
    lineto(50, 50);
    line(0, 0, 5, 5);
    stopDrawingRecord();
    ASSERT_EQ(record.calls.size(), 3u);
    EXPECT_EQ(record.calls[0].count, 4u);
    EXPECT_EQ(record.calls[1].count, 2u);
    EXPECT_EQ(record.calls[1].colour, 5);
    // line leaves the current position where lineto left it.
    EXPECT_EQ(record.points[record.calls[1].first].x, 20);
    EXPECT_EQ(record.points[record.calls[1].first].y, 30);
    EXPECT_EQ(record.calls[2].count, 2u);
}

}  // namespace
