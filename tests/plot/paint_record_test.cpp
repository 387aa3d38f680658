#include <gtest/gtest.h>

#include <cstddef>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "platform/graphics/graphics.h"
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
    startPaintRecord(record);
    for (std::size_t i = 0; i < maxPaintCalls; ++i) paintPixel(onScreen(i), Ink::Line);
    stopPaintRecord();
    EXPECT_TRUE(record.complete);
    EXPECT_EQ(record.calls.size(), maxPaintCalls);

    cleardevice();
    startPaintRecord(record);
    for (std::size_t i = 0; i < maxPaintCalls; ++i) paintPixel(onScreen(i), Ink::Line);
    for (int k = 0; k < 3; ++k) paintPixel({5 + k, 7}, Ink::Red);
    stopPaintRecord();
    EXPECT_FALSE(record.complete);
    EXPECT_EQ(record.calls.size(), maxPaintCalls);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(getpixel(5 + k, 7), 4) << k;
}

TEST_F(PaintRecordTest, FarCallsBeyondTheirBoundGiveTheRecordUp) {
    PaintRecord record;
    startPaintRecord(record);
    for (std::size_t i = 0; i < maxFarCalls; ++i) paintMove({-1, static_cast<Coord>(i)});
    stopPaintRecord();
    EXPECT_TRUE(record.complete);
    EXPECT_EQ(record.far.size(), maxFarCalls);

    startPaintRecord(record);
    for (std::size_t i = 0; i <= maxFarCalls; ++i) paintMove({-1, static_cast<Coord>(i)});
    paintMove({700, 9});
    stopPaintRecord();
    EXPECT_FALSE(record.complete);
    EXPECT_EQ(record.far.size(), maxFarCalls);
    EXPECT_EQ(record.calls.size(), maxFarCalls);
    EXPECT_EQ(getx(), 700);  // the move was still made
    EXPECT_EQ(gety(), 9);
}

}  // namespace
