// A replay left out because the next curve's replay paints over it: wherever
// PaintedOver says so, replaying a record for one curve and then for the next must
// leave exactly the screen and graphics state that the next one alone leaves. Records
// of random calls, crowded into a corner and a small patch so that markers overlap,
// lines and labels cross their insides and rings cross the edges, over screens that
// hold the curves' colours here and there.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/document_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"
#include "plot/painted_over.h"
#include "plot/sweep_paint.h"
#include "plot/unchanged_lines.h"
#include "support/headless_screen.h"

namespace {

class PaintedOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessScreen(backend));
        resetDocument();
    }
    void TearDown() override { closeHeadlessScreen(); }
    ScriptBackend backend{""};
};

CurveSettings& curve(int c) { return document.curves[static_cast<std::size_t>(c)]; }

struct Picture {
    Surface surface;
    GraphicsState graphics;
};

Picture replayed(const Surface& start, const PaintRecord& record, bool both) {
    mutableSurface().pixels = start.pixels;
    graphicsState() = GraphicsState{};
    for (int c = both ? 1 : 2; c <= 2; ++c) {
        sweep.curve = c;
        replayPaintRecord(record);
    }
    return {screenSurface(), graphicsState()};
}

TEST_F(PaintedOverTest, TheNextCurveAloneLeavesTheSameScreen) {
    std::mt19937 random(26);
    const auto in = [&](int lo, int hi) {
        return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
    };
    // Red (4, and 20 kept as 4), 5 and 21 kept as 5, and another; every pair is tried.
    const Colour colours[] = {4, 5, 6, 20, 21};
    int covered = 0;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        CurveSettings& first = curve(1);
        first.markerKind = static_cast<std::uint8_t>(in(0, 9) < 7 ? 1 : in(0, 3));
        first.markerSize = static_cast<std::uint16_t>(in(1, 4));
        first.fillMarker = in(0, 9) < 8;
        first.lineStyle = static_cast<std::uint8_t>(in(0, 9) < 7 ? 0 : in(1, 4));
        first.thickLine = in(0, 9) < 2;
        curve(2) = first;
        if (in(0, 9) == 0) curve(2).markerSize = static_cast<std::uint16_t>(in(1, 4));
        if (in(0, 9) == 0) curve(2).thickLine = !first.thickLine;

        // The calls, kept while painted on a blank screen.
        const bool corner = in(0, 1) == 0;
        const int patch = in(6, 30);
        const auto point = [&]() -> ScreenPoint {
            if (corner) return {in(-3, patch - 3), in(-3, patch - 3)};
            return {in(300, 300 + patch), in(200, 200 + patch)};
        };
        cleardevice();
        graphicsState() = GraphicsState{};
        sweep.curve = 1;
        PaintRecord record;
        startPaintRecord(record, markerReach(first));
        paintLineStyle();
        paintColour(Ink::Line);
        paintMove(point());
        for (int n = in(1, 60); n > 0; --n) {
            const Ink ink = in(0, 2) == 0 ? Ink::Red : Ink::Line;
            switch (in(0, 9)) {
                case 0: paintColour(ink); break;
                case 1: paintMove(point()); break;
                case 2: paintPixel(point(), ink); break;
                case 3: paintText(point(), in(0, 1) == 0 ? "-" : "17"); break;
                case 4: {
                    const ScreenPoint p = point();
                    if (p.x >= 0 && p.y >= 0)
                        paintColumnRun(p.x, p.y, p.y + in(0, 4), in(0, 1) == 0, in(0, 1) == 0);
                    break;
                }
                case 5:
                case 6: {
                    // A marked point as the sweep makes it, now and then under another colour.
                    const ScreenPoint p = point();
                    if (in(0, 5) != 0) paintColour(ink);
                    paintLineTo(p);
                    paintMarker(p, ink);
                    break;
                }
                default: paintLineTo(point()); break;
            }
        }
        stopPaintRecord();

        // A screen holding the curves' colours and another near the calls, or nothing.
        Surface start{};
        const int density = in(0, 2) == 0 ? 0 : in(1, 20);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if ((x < patch + 4 && y < patch + 4) ||
                    (x >= 296 && x <= 304 + patch && y >= 196 && y <= 204 + patch))
                    if (in(1, 100) <= density)
                        start.pixels[static_cast<std::size_t>(y * screenWidth + x)] =
                            static_cast<std::uint8_t>(colours[random() % 5] & 15);

        mutableSurface().pixels = start.pixels;
        PaintedOver over(record);
        for (const Colour a : colours) {
            for (const Colour b : colours) {
                curve(1).lineColour = a;
                curve(2).lineColour = b;
                if (!over.coveredBy(curve(1), curve(2))) continue;
                ++covered;
                const Picture alone = replayed(start, record, false);
                const Picture both = replayed(start, record, true);
                ASSERT_TRUE(alone.surface.pixels == both.surface.pixels) << int{a} << " " << int{b};
                ASSERT_TRUE(alone.graphics == both.graphics) << int{a} << " " << int{b};
                mutableSurface().pixels = start.pixels;
            }
        }
    }
    // Most rounds must have come to the comparison for it to mean anything.
    EXPECT_GT(covered, 1000);
}

// One pixel of either curve's colour anywhere around one filled marker, which a line
// reaches and leaves: in the middle, and with the centre at and just across the edges
// (one pixel farther the fill starts off the screen and paints nothing).
TEST_F(PaintedOverTest, APixelOfEitherColourNearAMarker) {
    const ScreenPoint centres[] = {{320, 240}, {0, 100}, {-1, 100}, {639, 5},
                                   {50, 0},    {50, -1}, {50, 479}, {0, 0}};
    int covered = 0;
    for (const int size : {2, 3}) {
        for (const bool thick : {false, true}) {
            CurveSettings& first = curve(1);
            first.markerKind = 1;
            first.markerSize = static_cast<std::uint16_t>(size);
            first.fillMarker = 1;
            first.lineStyle = 0;
            first.thickLine = thick;
            first.lineColour = 5;
            curve(2) = first;
            curve(2).lineColour = 6;
            for (const ScreenPoint c : centres) {
                // The line comes in from each side and leaves in red.
                const ScreenPoint sides[] = {{-9, 1}, {0, -9}, {9, -1}, {1, 9}};
                for (int side = 0; side < 4; ++side) {
                    cleardevice();
                    sweep.curve = 1;
                    PaintRecord record;
                    startPaintRecord(record, markerReach(first));
                    paintLineStyle();
                    paintColour(Ink::Line);
                    paintMove({c.x + sides[side].x, c.y + sides[side].y});
                    paintLineTo(c);
                    paintMarker(c, Ink::Line);
                    paintColour(Ink::Red);
                    paintLineTo({c.x + sides[(side + 1) % 4].x, c.y + sides[(side + 1) % 4].y});
                    stopPaintRecord();
                    PaintedOver over(record);
                    for (const int colour : {5, 6}) {
                        for (Coord dy = -5; dy <= 5; ++dy) {
                            for (Coord dx = -5; dx <= 5; ++dx) {
                                const Coord x = c.x + dx, y = c.y + dy;
                                if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight)
                                    continue;
                                SCOPED_TRACE("size " + std::to_string(size) +
                                             (thick ? " thick" : "") + " at " +
                                             std::to_string(c.x) + "," + std::to_string(c.y) +
                                             " colour " + std::to_string(colour) + " pixel " +
                                             std::to_string(dx) + "," + std::to_string(dy));
                                Surface start{};
                                start.pixels[static_cast<std::size_t>(y * screenWidth + x)] =
                                    static_cast<std::uint8_t>(colour);
                                mutableSurface().pixels = start.pixels;
                                over.screenChanged();
                                if (!over.coveredBy(curve(1), curve(2))) continue;
                                ++covered;
                                const Picture alone = replayed(start, record, false);
                                const Picture both = replayed(start, record, true);
                                ASSERT_TRUE(alone.surface.pixels == both.surface.pixels);
                                ASSERT_TRUE(alone.graphics == both.graphics);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(covered, 1000);
}

}  // namespace
