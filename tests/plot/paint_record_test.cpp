#include <gtest/gtest.h>

#include <cstddef>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/surface.h"
#include "plot/curve_sweep.h"
#include "plot/sweep_paint.h"

namespace {

// A record keeps a curve's calls up to its bounds. One call more gives the record up:
// it stays incomplete (so a later curve of the same path sweeps itself instead of
// replaying a part), nothing more is kept, and every call still paints.
class PaintRecordTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        sweep.curve = 1;
        document.curves[1].lineColour = 14;
    }
};

ScreenPoint onScreen(std::size_t i) {
    return {static_cast<Coord>(i % 640), static_cast<Coord>(i / 640 % 480)};
}

TEST_F(PaintRecordTest, CallsBeyondTheBoundGiveTheRecordUp) {
    PaintRecord record;
    startPaintRecord(record, 0);
    for (std::size_t i = 0; i < maxPaintCalls; ++i) paintPixel(onScreen(i), Ink::Line);
    stopPaintRecord();
    EXPECT_TRUE(record.complete);
    EXPECT_EQ(record.calls.size(), maxPaintCalls);

    cleardevice();
    startPaintRecord(record, 0);
    for (std::size_t i = 0; i < maxPaintCalls; ++i) paintPixel(onScreen(i), Ink::Line);
    for (int k = 0; k < 3; ++k) paintPixel({5 + k, 7}, Ink::Red);
    stopPaintRecord();
    EXPECT_FALSE(record.complete);
    EXPECT_EQ(record.calls.size(), maxPaintCalls);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(getpixel(5 + k, 7), 4) << k;
}

TEST_F(PaintRecordTest, FarCallsBeyondTheirBoundGiveTheRecordUp) {
    PaintRecord record;
    startPaintRecord(record, 0);
    for (std::size_t i = 0; i < maxFarCalls; ++i) paintMove({-1, static_cast<Coord>(i)});
    stopPaintRecord();
    EXPECT_TRUE(record.complete);
    EXPECT_EQ(record.far.size(), maxFarCalls);

    startPaintRecord(record, 0);
    for (std::size_t i = 0; i <= maxFarCalls; ++i) paintMove({-1, static_cast<Coord>(i)});
    paintMove({700, 9});
    stopPaintRecord();
    EXPECT_FALSE(record.complete);
    EXPECT_EQ(record.far.size(), maxFarCalls);
    EXPECT_EQ(record.calls.size(), maxFarCalls);
    EXPECT_EQ(getx(), 700);  // the move was still made
    EXPECT_EQ(gety(), 9);
}

// Kept without painting, nothing is drawn while the record keeps the calls; when it meets
// its bound, the calls kept so far are made and every later one as it comes, so the
// screen ends as painting them all leaves it.
TEST_F(PaintRecordTest, AnUnpaintedRecordAtItsBoundPaintsAllTheSame) {
    // Every pixel once, then moves up to the bound, then a few red pixels.
    const auto calls = [](std::size_t count) {
        paintLineStyle();
        paintColour(Ink::Line);
        for (std::size_t i = 0; i < count; ++i) {
            if (i < 640 * 480) {
                paintPixel(onScreen(i), i % 3 == 0 ? Ink::Red : Ink::Line);
            } else {
                paintMove(onScreen(i));
            }
        }
        for (int k = 0; k < 3; ++k) paintPixel({5 + k, 7}, Ink::Red);
    };
    PaintRecord record;
    cleardevice();
    graphicsState() = GraphicsState{};
    startPaintRecord(record, 0);
    calls(maxPaintCalls);
    stopPaintRecord();
    const Surface painted = screenSurface();
    const GraphicsState state = graphicsState();

    cleardevice();
    graphicsState() = GraphicsState{};
    startUnpaintedRecord(record, 0);
    calls(100);
    EXPECT_EQ(getpixel(1, 0), 0) << "nothing drawn while kept";
    cleardevice();
    graphicsState() = GraphicsState{};
    startUnpaintedRecord(record, 0);
    calls(maxPaintCalls);
    stopPaintRecord();
    EXPECT_FALSE(record.complete);
    EXPECT_TRUE(screenSurface().pixels == painted.pixels);
    EXPECT_TRUE(graphicsState() == state);
}

}  // namespace
