// The parts of the fast sweep against the samples they stand for, one by one: a stretch
// of samples far off the screen must leave the state that sweeping each of them leaves.

#include <gtest/gtest.h>

#include "core/document_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "plot/curve_sweep.h"
#include "plot/sweep_context.h"
#include "plot/sweep_paint.h"
#include "support/headless_screen.h"

namespace {

// What a stretch hands on to the samples after it. The defaulted comparison takes in every field,
// so a difference in one of them fails the test.
struct State {
    Coord x, y;
    bool outside;
    ScreenPoint pixel;
    bool operator==(const State&) const = default;
};

State now() { return {getx(), gety(), sweep.outsideInterval, sweep.pixel}; }

// Starts each test from a newly opened screen and a reset document and sweep, as the last two are
// global and would carry over from the test before. The sweep stands at curve 1, whose settings
// the tests write, with its line already begun.
class FarStretchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessScreen(backend));
        resetDocument();
        sweep = CurveSweep{};
        sweep.curve = 1;
        sweep.lineStarted = true;
    }
    void TearDown() override { closeHeadlessScreen(); }
    ScriptBackend backend{""};
};

TEST_F(FarStretchTest, LeavesTheStateOfItsSamples) {
    // Default scale: every x below -17 maps more than labelReach left of the screen.
    const int levels[][2] = {{-10, 10}, {-3, 3},  {-10, 2}, {-1, 4},
                             {5, 5},    {-5, -5}, {4, 4},   {0, 0}};
    const int precisions[] = {3, 50, 997, 55000};
    const long double starts[] = {-60000.0L, -4000.5L, -300.25L, -63.5L, -37.0L};
    for (const auto& level : levels) {
        for (int precision : precisions) {
            for (long double start : starts) {
                for (int values = 0; values <= 1; ++values) {
                    for (int outsideBefore = 0; outsideBefore <= 1; ++outsideBefore) {
                        document.precision = precision;
                        document.showPointValues = static_cast<Boolean>(values);
                        CurveSettings& curve = document.curves[1];
                        curve.intervalYMinus = level[0];
                        curve.intervalYPlus = level[1];
                        // The step is taken again after the precision is set, because the run
                        // below is built from it.
                        sweep.step = sweepStep();
                        const SampleRun run = sampleRunFrom(start, sweep.step, -17);
                        // An empty run would put last at -1, before first at 0, and the comparison
                        // would pass without a single sample swept.
                        ASSERT_GT(run.count, 0);
                        // A few thousand samples from somewhere inside the run.
                        const SampleIndex first = run.count / 3;
                        // The cap bounds the work in dense runs and count - 1 keeps last inside
                        // short ones: a count of 90 gives samples 30 to 89, a count of 90000 gives
                        // 30000 to 33000.
                        const SampleIndex last = std::min(run.count - 1, first + 3000);
                        const SweepContext context{curve, run};

                        // A position no case aims at, so a stretch that moves when its samples do
                        // not, or stays when they move, is noticed. It is set again before the
                        // second pass, since the first leaves its own position and flag behind.
                        moveto(12345, -678);
                        sweep.outsideInterval = outsideBefore != 0;
                        for (SampleIndex j = first; j <= last; ++j) sweepSampleOfRun(context, j);
                        const State expected = now();

                        moveto(12345, -678);
                        sweep.outsideInterval = outsideBefore != 0;
                        // One call in place of the loop above; last belongs to the stretch, as it
                        // does to the loop.
                        sweepFarStretch(context, first, last);
                        ASSERT_EQ(now(), expected)
                            << "Y " << level[0] << ".." << level[1] << " precision " << precision
                            << " start " << static_cast<double>(start) << " values " << values
                            << " outside before " << outsideBefore;
                    }
                }
            }
        }
    }
}

}  // namespace

namespace {

// A column run stands for the rows' linetos one by one, each followed by a lineto from
// itself where its flag (or being an inner row) says so; both must paint the same, in
// every line style and thickness, from wherever the current position is.
class ColumnRunTest : public FarStretchTest {};

TEST_F(ColumnRunTest, PaintsWhatItsRowsOneByOnePaint) {
    struct Run {
        Coord from, to;
    };
    // One row, two rows, a run down, a run up, and nearly the full height of the screen.
    const Run runs[] = {{100, 100}, {100, 101}, {100, 140}, {140, 100}, {1, 478}};
    // Seen from a run that begins at row 100: one row above it, on it, off to the side, far off
    // the screen, and in the next column. The first lineto draws from here, so it may be slanted
    // or clipped.
    const ScreenPoint starts[] = {{300, 99}, {300, 100}, {330, 150}, {-5000, 3000}, {299, 120}};
    for (int style = 0; style <= 4; ++style) {
        for (int thick = 0; thick <= 1; ++thick) {
            for (const Run& run : runs) {
                for (const ScreenPoint start : starts) {
                    // Bit 0 repeats the first row, bit 1 the last.
                    for (int flags = 0; flags < 4; ++flags) {
                        CurveSettings& curve = document.curves[1];
                        curve.lineStyle = static_cast<std::uint8_t>(style);
                        curve.thickLine = static_cast<Boolean>(thick);
                        curve.lineColour = 12;
                        const bool againAtFrom = (flags & 1) != 0, againAtTo = (flags & 2) != 0;
                        // Called before both passes so that they start alike. The moveto comes
                        // last because cleardevice sends the current position home.
                        const auto begin = [&] {
                            cleardevice();
                            paintLineStyle();
                            paintColour(Ink::Line);
                            moveto(start.x, start.y);
                        };
                        begin();
                        const Coord direction = run.to >= run.from ? 1 : -1;
                        // The loop is left from inside, after the last row is painted. A condition
                        // of row != run.to would drop that row, and with it the whole of a one-row
                        // run.
                        for (Coord row = run.from;; row += direction) {
                            lineto(300, row);
                            const bool end = row == run.to;
                            // The first row is tested before the last, so in a one-row run
                            // againAtFrom decides and againAtTo has no effect. With flags 0, rows
                            // 100 to 140 take 41 linetos and 39 repeats.
                            const bool again = row == run.from ? againAtFrom
                                               : end           ? againAtTo
                                                               : true;
                            if (again) lineto(300, row);
                            if (end) break;
                        }
                        // Kept as a copy, since the next begin clears the screen.
                        const Surface expected = screenSurface();
                        const ScreenPoint expectedEnd{getx(), gety()};
                        begin();
                        paintColumnRun(300, run.from, run.to, againAtFrom, againAtTo);
                        // Compared inside ASSERT_TRUE, so a failure prints the case and not two
                        // screens of pixels.
                        ASSERT_TRUE(screenSurface().pixels == expected.pixels)
                            << "style " << style << " thick " << thick << " rows " << run.from
                            << ".." << run.to << " from (" << start.x << ", " << start.y
                            << ") flags " << flags;
                        // A following lineto would start here, so a wrong end would spoil later
                        // lines even with equal pixels. The outer parentheses keep the comma in
                        // the braces from splitting the macro's arguments.
                        ASSERT_EQ((ScreenPoint{getx(), gety()}), expectedEnd);
                    }
                }
            }
        }
    }
}

}  // namespace
