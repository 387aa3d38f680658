// The fast curve loop against the reference sample-by-sample sweep: every pixel of the
// screen, the graphics state and the sweep state must come out the same, on generated
// documents small enough for the reference and on cases chosen to break shortcuts.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "core/run_observer.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/surface.h"
#include "plot/curve_sweep.h"
#include "plot/fast_sweep.h"
#include "support/headless_screen.h"

namespace {

// The justifications the labels can meet: centre/centre, the title's left/centre and
// right/centre, and the vertical Y legend's right/bottom.
struct Justification {
    int horizontal;
    int vertical;
};
constexpr Justification labelJustifications[] = {
    {CENTER_TEXT, 1}, {LEFT_TEXT, 1}, {RIGHT_TEXT, 1}, {RIGHT_TEXT, BOTTOM_TEXT}};

struct Outcome {
    Surface surface;
    GraphicsState graphics;
    CurveSweep sweep;
};

// What was on the screen before the curves; nothing unless a test says.
const Surface* startingScreen = nullptr;

Outcome drawWith(void (*loop)(), Justification justification) {
    cleardevice();
    if (startingScreen != nullptr) mutableSurface().pixels = startingScreen->pixels;
    graphicsState() = GraphicsState{};
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(justification.horizontal, justification.vertical);
    sweep = CurveSweep{};
    loop();
    return {screenSurface(), graphicsState(), sweep};
}

std::string describeDocument() {
    const DocumentState& d = document;
    std::ostringstream out;
    out << "origin (" << d.yAxisX << ", " << d.xAxisY << ") spacings x+ " << d.xPlusSpacing
        << " x- " << d.xMinusSpacing << " y+ " << d.yPlusSpacing << " y- " << d.yMinusSpacing
        << " steps x+ " << d.xPlusStep << " x- " << d.xMinusStep << " y+ " << d.yPlusStep << " y- "
        << d.yMinusStep << " precision " << d.precision << " plotAsPoints " << int{d.plotAsPoints}
        << " values " << int{d.showPointValues} << " curves " << int{d.curveCount} << "\n";
    for (int c = 1; c <= d.curveCount && c <= maxCurves; ++c) {
        const CurveSettings& k = d.curves[static_cast<std::size_t>(c)];
        out << " curve " << c << ": X " << k.intervalXMinus << ".." << k.intervalXPlus << " Y "
            << k.intervalYMinus << ".." << k.intervalYPlus << " ratio " << k.scaleRatio
            << " colour " << int{k.lineColour} << " style " << int{k.lineStyle} << " thick "
            << int{k.thickLine} << " marker " << int{k.markerKind} << "/" << k.markerSize
            << " fill " << int{k.fillMarker} << " origin " << int{k.startAtOrigin} << " table "
            << int{k.tableInput};
        if (k.tableInput != 0) {
            out << " points " << int{k.table.pointCount} << ":";
            for (int j = 1; j <= maxPoints; ++j) {
                out << " (" << k.table.tableX[static_cast<std::size_t>(j)] << ", "
                    << k.table.tableY[static_cast<std::size_t>(j)] << ")";
            }
        }
        out << "\n";
    }
    return out.str();
}

// Compares the screens and states two sweeps left and reports the first difference.
::testing::AssertionResult sameOutcome(const Outcome& reference, const Outcome& fast) {
    int differing = 0;
    std::ostringstream where;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (reference.surface.at(x, y) != fast.surface.at(x, y)) {
                if (differing < 8) {
                    where << " (" << x << ", " << y << ") " << int{reference.surface.at(x, y)}
                          << " vs " << int{fast.surface.at(x, y)};
                }
                ++differing;
            }
        }
    }
    const GraphicsState& a = reference.graphics;
    const GraphicsState& b = fast.graphics;
    const bool sameGraphics = a.colour == b.colour && a.lineStyle == b.lineStyle &&
                              a.linePattern == b.linePattern && a.thickness == b.thickness &&
                              a.fillPattern == b.fillPattern && a.fillColour == b.fillColour &&
                              a.currentX == b.currentX && a.currentY == b.currentY;
    const CurveSweep& s = reference.sweep;
    const CurveSweep& t = fast.sweep;
    const bool sameSweep = s.curve == t.curve && s.sweepX == t.sweepX && s.sweepY == t.sweepY &&
                           s.lineStarted == t.lineStarted &&
                           s.outsideInterval == t.outsideInterval && s.pixel == t.pixel;
    if (differing == 0 && sameGraphics && sameSweep) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << differing << " pixels differ" << where.str() << "\n";
    if (!sameGraphics) {
        failure << "graphics state: colour " << a.colour << "/" << b.colour << " position ("
                << a.currentX << ", " << a.currentY << ")/(" << b.currentX << ", " << b.currentY
                << ") fill " << a.fillPattern << "," << a.fillColour << "/" << b.fillPattern << ","
                << b.fillColour << " line " << a.lineStyle << "," << a.thickness << "/"
                << b.lineStyle << "," << b.thickness << "\n";
    }
    if (!sameSweep) {
        failure << "sweep state: x " << static_cast<double>(s.sweepX) << "/"
                << static_cast<double>(t.sweepX) << " y " << static_cast<double>(s.sweepY) << "/"
                << static_cast<double>(t.sweepY) << " outside " << s.outsideInterval << "/"
                << t.outsideInterval << " pixel (" << s.pixel.x << ", " << s.pixel.y << ")/("
                << t.pixel.x << ", " << t.pixel.y << ")\n";
    }
    failure << describeDocument();
    return failure;
}

// Draws the document with both loops and reports the first difference.
::testing::AssertionResult sweepsAgree(Justification justification) {
    const Outcome reference = drawWith(drawCurvesReference, justification);
    const Outcome fast = drawWith(drawCurvesFast, justification);
    return sameOutcome(reference, fast)
           << "justification " << justification.horizontal << "/" << justification.vertical;
}

using FastSweepTest = SweepTest;

// A small generator of its own, so that the documents are the same everywhere.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi.
    std::int64_t in(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool chance(int percent) { return in(1, 100) <= percent; }
    template <typename T, std::size_t N>
    T pick(const T (&options)[N]) {
        return options[static_cast<std::size_t>(in(0, static_cast<std::int64_t>(N) - 1))];
    }

  private:
    std::uint64_t state_;
};

template <typename T>
T narrow(std::int64_t v) {
    return static_cast<T>(v);
}

// Places an X interval of at most budget samples: anywhere, around 0, or across the
// edge of a binade.
void placeInterval(Dice& dice, CurveSettings& k, std::int64_t budget) {
    const std::int64_t width = std::max<std::int64_t>(
        1, std::min<std::int64_t>(dice.in(1, 40), budget / document.precision));
    std::int64_t start;
    switch (dice.in(0, 3)) {
        case 0: start = dice.in(-30, 30); break;
        case 1: start = -width / 2 - dice.in(0, 2); break;
        case 2: {
            const std::int64_t edges[] = {1, 2, 4, 8, 16, 32, 64, 1024, 4096, 32768, 65536};
            const std::int64_t edge = dice.pick(edges) * (dice.chance(50) ? 1 : -1);
            start = edge - dice.in(0, width);
            break;
        }
        default: start = dice.in(-100010, 100010 - width); break;
    }
    k.intervalXMinus = narrow<std::int32_t>(start);
    k.intervalXPlus = narrow<std::int32_t>(start + width);
    if (dice.chance(3)) std::swap(k.intervalXMinus, k.intervalXPlus);
}

void randomScales(Dice& dice) {
    DocumentState& d = document;
    const std::uint16_t spacings[] = {0, 1, 2, 3, 7, 24, 24, 24, 50, 100, 320, 639};
    const std::uint16_t steps[] = {0, 1, 1, 1, 2, 3, 10, 100};
    d.xPlusSpacing = dice.pick(spacings);
    d.xMinusSpacing = dice.chance(70) ? d.xPlusSpacing : dice.pick(spacings);
    d.yPlusSpacing = dice.pick(spacings);
    d.yMinusSpacing = dice.chance(70) ? d.yPlusSpacing : dice.pick(spacings);
    d.xPlusStep = dice.pick(steps);
    d.xMinusStep = dice.chance(70) ? d.xPlusStep : dice.pick(steps);
    d.yPlusStep = dice.pick(steps);
    d.yMinusStep = dice.chance(70) ? d.yPlusStep : dice.pick(steps);
    d.yAxisX = narrow<std::int16_t>(dice.chance(80) ? dice.in(0, 639) : dice.in(-2000, 2600));
    d.xAxisY = narrow<std::int16_t>(dice.chance(80) ? dice.in(0, 479) : dice.in(-2000, 2600));
}

void randomCurve(Dice& dice, CurveSettings& k, std::int64_t budget) {
    const std::int32_t levels[] = {-10, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 10};
    const std::int32_t ratios[] = {1, 1, 1, 2, 3, 10, 100, 10000, 0, -1};
    k.intervalYMinus = dice.pick(levels);
    k.intervalYPlus = dice.pick(levels);
    if (k.intervalYMinus > k.intervalYPlus && dice.chance(80))
        std::swap(k.intervalYMinus, k.intervalYPlus);
    k.scaleRatio = dice.pick(ratios);
    k.lineColour = narrow<Colour>(dice.in(1, 15));
    k.lineStyle = narrow<std::uint8_t>(dice.in(0, 4));
    k.thickLine = dice.chance(30);
    k.markerKind = narrow<std::uint8_t>(dice.in(0, 3));
    k.markerSize = narrow<std::uint16_t>(dice.chance(80) ? dice.in(1, 4) : dice.in(1, 100));
    k.fillMarker = dice.chance(60);
    k.startAtOrigin = dice.chance(25);
    k.tableInput = dice.chance(10);
    if (k.tableInput != 0) {
        k.table.pointCount = narrow<std::uint8_t>(dice.in(0, 12));
        for (int j = 1; j <= maxPoints; ++j) {
            k.table.tableX[static_cast<std::size_t>(j)] =
                static_cast<float>(dice.in(-400, 400)) / 16.0f;
            k.table.tableY[static_cast<std::size_t>(j)] =
                static_cast<float>(dice.in(-200, 200)) / 16.0f;
        }
    }
    placeInterval(dice, k, budget);
}

TEST_F(FastSweepTest, GeneratedDocumentsDrawTheSameScreen) {
    Dice dice(20240611);
    const std::int32_t precisions[] = {1, 2, 3, 7, 10, 50, 50, 97, 500, 1000, 4999, 20000, 55000};
    for (int round = 0; round < 240; ++round) {
        resetDocument();
        DocumentState& d = document;
        d.precision = dice.pick(precisions);
        d.plotAsPoints = dice.chance(20);
        d.showPointValues = dice.chance(75);
        d.curveCount = narrow<std::uint8_t>(dice.chance(85) ? dice.in(1, 3) : dice.in(4, 10));
        if (dice.chance(70)) randomScales(dice);
        // Keep the whole document within reach of the reference sweep.
        const std::int64_t budget = 60000 / d.curveCount;
        for (int c = 1; c <= d.curveCount; ++c) randomCurve(dice, curve(c), budget);
        ASSERT_TRUE(sweepsAgree(dice.pick(labelJustifications))) << "round " << round;
    }
}

// Curves on one path whose looks differ in their colour only, most of them, so that one
// curve's replay paints over the one before: filled round markers whose insides the
// curves' own lines cross, markers across the edges, red curves, curves of one colour,
// colours kept as the same screen index, and screens that already hold the curves'
// colours here and there.
TEST_F(FastSweepTest, CurvesPaintedOverByTheNextDrawTheSameScreen) {
    Dice dice(26);
    const std::int32_t precisions[] = {1, 7, 50, 500, 997, 4999};
    const Colour colours[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 20, 21};
    Surface start;
    for (int round = 0; round < 120; ++round) {
        resetDocument();
        DocumentState& d = document;
        d.precision = dice.pick(precisions);
        d.plotAsPoints = dice.chance(10);
        d.showPointValues = dice.chance(70);
        d.curveCount = narrow<std::uint8_t>(dice.in(2, 10));
        if (dice.chance(60)) randomScales(dice);
        const std::int64_t budget = 40000 / d.curveCount;
        randomCurve(dice, curve(1), budget);
        CurveSettings& first = curve(1);
        first.tableInput = 0;
        if (dice.chance(70)) {
            first.markerKind = 1;
            first.fillMarker = 1;
            first.markerSize = narrow<std::uint16_t>(dice.in(2, 3));
        }
        for (int c = 2; c <= d.curveCount; ++c) {
            CurveSettings& k = curve(c);
            if (dice.chance(85)) {
                k = curve(c - 1);
            } else {
                // Another look on the same path.
                randomCurve(dice, k, budget);
                k.tableInput = 0;
                k.intervalXMinus = first.intervalXMinus;
                k.intervalXPlus = first.intervalXPlus;
                k.intervalYMinus = first.intervalYMinus;
                k.intervalYPlus = first.intervalYPlus;
                k.scaleRatio = first.scaleRatio;
                k.startAtOrigin = first.startAtOrigin;
            }
            k.lineColour = dice.pick(colours);
        }
        start = Surface{};
        const int scatterings[] = {0, 0, 30, 300, 3000};
        const int scattered = dice.pick(scatterings);
        for (int n = 0; n < scattered; ++n)
            start.pixels[static_cast<std::size_t>(dice.in(0, screenWidth * screenHeight - 1))] =
                static_cast<std::uint8_t>(dice.in(1, 15));
        startingScreen = &start;
        const bool agree = sweepsAgree(dice.pick(labelJustifications));
        startingScreen = nullptr;
        ASSERT_TRUE(agree) << "round " << round << ", " << scattered << " pixels scattered";
    }
}

// Where the screen already holds a later curve's colour at the pixel each marker's fill
// starts from, that curve fills nothing unless the curve before it painted over the
// pixel: so every curve before it is painted, also the first, whose calls are kept.
TEST_F(FastSweepTest, TheNextColourWhereTheFillsStart) {
    struct MarkedPixels : RunObserver {
        std::vector<ScreenPoint> pixels;
        void markedPoint(int, long double, long double, Coord px, Coord py) override {
            pixels.push_back({px, py});
        }
    };
    for (const int curves : {2, 3}) {
        resetDocument();
        document.curveCount = static_cast<std::uint8_t>(curves);
        document.precision = 50;
        for (int c = 1; c <= curves; ++c) {
            curve(c) = curve(1);
            curve(c).markerKind = 1;
            curve(c).markerSize = 2;
            curve(c).fillMarker = 1;
            curve(c).intervalYMinus = -3;
            curve(c).intervalYPlus = 3;
            curve(c).lineColour = static_cast<Colour>(8 + c);
        }
        MarkedPixels marked;
        setRunObserver(&marked);
        drawWith(drawCurvesFast, labelJustifications[0]);
        setRunObserver(nullptr);
        ASSERT_FALSE(marked.pixels.empty());
        Surface start{};
        for (const ScreenPoint p : marked.pixels)
            if (p.x + 1 >= 0 && p.x + 1 < screenWidth && p.y + 1 >= 0 && p.y + 1 < screenHeight)
                start.pixels[static_cast<std::size_t>((p.y + 1) * screenWidth + p.x + 1)] =
                    static_cast<std::uint8_t>(8 + curves);
        startingScreen = &start;
        const bool agree = sweepsAgree(labelJustifications[0]);
        startingScreen = nullptr;
        ASSERT_TRUE(agree) << curves << " curves";
    }
}

// Cases chosen to break shortcuts of a fast sweep. Each starts from the default
// document; the comment says what the case is after.
struct EdgeCase {
    const char* name;
    void (*setUp)();
};

CurveSettings& firstCurve() { return document.curves[1]; }

void setXScale(std::uint16_t spacing, std::uint16_t step) {
    document.xPlusSpacing = document.xMinusSpacing = spacing;
    document.xPlusStep = document.xMinusStep = step;
}

const EdgeCase edgeCases[] = {
    // The last marked point before the screen lies far to the left: the first visible
    // line starts from there.
    {"far marked point leaves the position",
     [] {
         setXScale(100, 1);
         document.yAxisX = 420;
         firstCurve().intervalXMinus = -20;
         firstCurve().intervalXPlus = 5;
     }},
    {"far first sample starts the line",
     [] {
         setXScale(100, 1);
         document.showPointValues = 0;
         firstCurve().intervalXMinus = -20;
         firstCurve().intervalXPlus = 5;
         firstCurve().intervalYMinus = -3;
         firstCurve().intervalYPlus = 3;
     }},
    // Back inside the interval at x = -3.553 (5 sin x = 2), 75 pixels left of the
    // screen, and inside from there to the first visible sample.
    {"far change of side leaves the position",
     [] {
         setXScale(200, 1);
         document.yAxisX = 636;
         firstCurve().intervalXMinus = -9;
         firstCurve().intervalXPlus = -2;
         firstCurve().intervalYPlus = 2;
     }},
    // Three-digit labels whose points lie just beyond the left and right edges.
    {"labels just off the edges",
     [] {
         setXScale(24, 100);
         document.yPlusStep = document.yMinusStep = 100;
         document.yAxisX = 10;
         firstCurve().scaleRatio = 100;
         firstCurve().intervalXMinus = -3;
         firstCurve().intervalXPlus = 30;
         document.curveCount = 2;
         document.curves[2] = firstCurve();
         document.curves[2].intervalYMinus = -2;
         document.curves[2].intervalYPlus = 3;
     }},
    {"labels just off the top and bottom",
     [] {
         document.yPlusSpacing = document.yMinusSpacing = 60;
         document.xAxisY = 238;
         firstCurve().intervalYMinus = -3;
         firstCurve().intervalYPlus = 3;
     }},
    // The jump from -0.5 to 1.0 happens off the screen.
    {"jump off the screen",
     [] {
         setXScale(100, 1);
         document.yAxisX = -100;
         firstCurve().intervalXMinus = -3;
         firstCurve().intervalXPlus = 5;
     }},
    {"jump at a fine step",
     [] {
         document.precision = 997;
         firstCurve().intervalXMinus = -3;
         firstCurve().intervalXPlus = 3;
         firstCurve().lineStyle = 1;
     }},
    {"interval ending at 0 still draws 1.0",
     [] {
         firstCurve().intervalXMinus = -2;
         firstCurve().intervalXPlus = 0;
     }},
    {"interval starting at 0",
     [] {
         document.precision = 7;
         firstCurve().intervalXMinus = 0;
         firstCurve().intervalXPlus = 4;
     }},
    // Samples across the edges of binades, where the distance between samples changes.
    {"binade edge at 1024",
     [] {
         document.yAxisX = static_cast<std::int16_t>(320 - 24 * 1024);
         document.precision = 5000;
         firstCurve().intervalXMinus = 1020;
         firstCurve().intervalXPlus = 1030;
     }},
    {"binade edge at 65536",
     [] {
         setXScale(2, 100);
         document.yAxisX = static_cast<std::int16_t>(320 - 65536 / 50);
         document.precision = 5000;
         firstCurve().intervalXMinus = 65530;
         firstCurve().intervalXPlus = 65540;
         firstCurve().intervalYMinus = -3;
         firstCurve().intervalYPlus = 3;
     }},
    {"binade edge at -65536",
     [] {
         setXScale(2, 100);
         document.yAxisX = static_cast<std::int16_t>(320 + 65536 / 50);
         document.precision = 5000;
         firstCurve().intervalXMinus = -65540;
         firstCurve().intervalXPlus = -65530;
         firstCurve().thickLine = 1;
     }},
    // Thousands of samples per column, with lines that draw their pixel from itself.
    {"dense column thick dashed",
     [] {
         setXScale(2, 100);
         document.precision = 55000;
         firstCurve().intervalXMinus = -1;
         firstCurve().intervalXPlus = 1;
         firstCurve().thickLine = 1;
         firstCurve().lineStyle = 3;
         firstCurve().intervalYMinus = -3;
         firstCurve().intervalYPlus = 3;
     }},
    {"dense column thick without markers",
     [] {
         setXScale(2, 100);
         document.precision = 55000;
         document.showPointValues = 0;
         firstCurve().intervalXMinus = 1;
         firstCurve().intervalXPlus = 2;
         firstCurve().thickLine = 1;
         firstCurve().markerKind = 3;
     }},
    {"dense column as points",
     [] {
         setXScale(2, 100);
         document.precision = 55000;
         document.plotAsPoints = 1;
         firstCurve().intervalXMinus = 3;
         firstCurve().intervalXPlus = 4;
         firstCurve().markerKind = 2;
     }},
    // Columns of many samples whose rows run past the top and the bottom of the screen.
    {"dense columns cut at the top and bottom",
     [] {
         setXScale(2, 100);
         document.precision = 55000;
         document.yPlusSpacing = document.yMinusSpacing = 100;
         document.xAxisY = 200;
         firstCurve().intervalXMinus = 1;
         firstCurve().intervalXPlus = 3;
         firstCurve().thickLine = 1;
     }},
    {"dense columns cut as points",
     [] {
         setXScale(2, 100);
         document.precision = 55000;
         document.plotAsPoints = 1;
         document.yPlusSpacing = document.yMinusSpacing = 70;
         document.xAxisY = 300;
         firstCurve().intervalXMinus = -2;
         firstCurve().intervalXPlus = 3;
     }},
    {"dense rows at a large ratio",
     [] {
         document.precision = 20000;
         firstCurve().scaleRatio = 10000;
         firstCurve().intervalXMinus = 3;
         firstCurve().intervalXPlus = 6;
         firstCurve().lineStyle = 2;
     }},
    // Values that only touch the ends of the Y interval.
    {"interval touching the top",
     [] {
         document.precision = 55000;
         firstCurve().intervalXMinus = 1;
         firstCurve().intervalXPlus = 3;
         firstCurve().intervalYMinus = 5;
         firstCurve().intervalYPlus = 5;
     }},
    {"interval below every value",
     [] {
         document.precision = 997;
         firstCurve().intervalXMinus = -40;
         firstCurve().intervalXPlus = 10;
         firstCurve().intervalYMinus = -10;
         firstCurve().intervalYPlus = -6;
     }},
    // Table curves go through the reference sweep, in between formula curves.
    {"table curves between formula curves",
     [] {
         document.curveCount = 3;
         CurveSettings& table = document.curves[2];
         table.tableInput = 1;
         table.table.pointCount = 3;
         table.table.tableX[1] = 1;
         table.table.tableY[1] = 1;
         table.table.tableX[2] = 2;
         table.table.tableY[2] = 4;
         table.table.tableX[3] = 3;
         table.table.tableY[3] = 9;
         document.curves[3].intervalXMinus = -30;
         document.curves[3].startAtOrigin = 1;
     }},
    // Curves on one path are painted from the calls kept for the first of them, each
    // with its own colour, style and marker; filled markers flood over earlier curves.
    {"ten curves on one path, each its own look",
     [] {
         document.curveCount = 10;
         document.precision = 997;
         for (int c = 1; c <= 10; ++c) {
             CurveSettings& k = document.curves[static_cast<std::size_t>(c)];
             k.intervalYMinus = -3;
             k.intervalYPlus = 3;
             k.lineStyle = static_cast<std::uint8_t>(c % 5);
             k.thickLine = c % 2 == 1;
             k.markerKind = static_cast<std::uint8_t>(c % 4);
             k.markerSize = static_cast<std::uint16_t>(c);
             k.fillMarker = c % 3 != 0 ? 1 : 0;
             k.lineColour = static_cast<Colour>(c == 7 ? 4 : c);
         }
     }},
    {"paths that come back",
     [] {
         document.curveCount = 5;
         document.curves[2].intervalXMinus = -5;
         document.curves[4].intervalXMinus = -5;
         document.curves[4].lineColour = 12;
         document.curves[3].startAtOrigin = 1;
         document.curves[5].scaleRatio = 2;
         document.curves[1].markerSize = 9;
         document.curves[3].markerSize = 6;
     }},
    // The default document, the examples of the curve drawing.
    {"default document", [] {}},
    {"default document cut at 3",
     [] {
         firstCurve().intervalYMinus = -3;
         firstCurve().intervalYPlus = 3;
     }},
    {"points at precision 1",
     [] {
         document.plotAsPoints = 1;
         document.precision = 1;
     }},
};

// Documents that only a file can bring, with X intervals and precisions beyond the
// editors' limits, small enough for the reference sweep as a whole.
const EdgeCase fileOnlyCases[] = {
    // From -150000 the 40-bit positions reach the screen shifted against those from
    // -100000, so a held interval would show.
    {"interval from -150000",
     [] {
         document.precision = 3;
         firstCurve().intervalXMinus = -150000;
     }},
    {"interval to 150000 as points",
     [] {
         document.precision = 3;
         document.plotAsPoints = 1;
         document.yAxisX = 5;
         firstCurve().intervalXMinus = -3;
         firstCurve().intervalXPlus = 150000;
     }},
    // At -2^31 the step of 2^-31 no longer moves the position: one sample and the
    // closing point.
    {"widest interval at the largest precision",
     [] {
         setXScale(2, 100);
         document.precision = std::numeric_limits<std::int32_t>::max();
         document.curveCount = 10;
         for (CurveSettings& k : document.curves) {
             k.intervalXMinus = std::numeric_limits<std::int32_t>::min();
             k.intervalXPlus = std::numeric_limits<std::int32_t>::max();
             k.intervalYMinus = -3;
             k.intervalYPlus = 3;
         }
     }},
    {"precision 60000 over a whole unit",
     [] {
         document.precision = 60000;
         firstCurve().intervalXMinus = 2;
         firstCurve().intervalXPlus = 3;
         firstCurve().intervalYMinus = -3;
         firstCurve().intervalYPlus = 3;
     }},
    {"precision 10^6 across the jump to 1.0",
     [] {
         setXScale(200, 1);
         document.precision = 1000000;
         firstCurve().intervalXMinus = -1;
         firstCurve().intervalXPlus = 1;
         firstCurve().lineStyle = 3;
     }},
    // Every column at the origin: the sweep draws only the last nearSpan units of x
    // and steps over the samples before them; both sweeps must agree on that too.
    {"all in one column beyond the near span",
     [] {
         setXScale(0, 1);
         document.precision = 1;
         firstCurve().intervalXMinus = -300000;
         firstCurve().intervalXPlus = 300000;
         firstCurve().intervalYMinus = -4;
         firstCurve().intervalYPlus = 4;
     }},
    {"far wide scale beyond the near span",
     [] {
         setXScale(1, 65535);
         document.precision = 1;
         document.yAxisX = 600;
         document.showPointValues = 0;
         firstCurve().intervalXMinus = -400000;
         firstCurve().intervalXPlus = 100000;
         firstCurve().markerKind = 2;
     }},
};

TEST_F(FastSweepTest, FileOnlyIntervalsAndPrecisionsDrawTheSameScreen) {
    for (const EdgeCase& edge : fileOnlyCases) {
        resetDocument();
        edge.setUp();
        ASSERT_TRUE(sweepsAgree(labelJustifications[0])) << edge.name;
    }
}

// Slices of sweeps far too long for the reference: curve 1 swept from a position to
// an end, both sweeps from the same Float48 position.
struct Slice {
    const char* name;
    std::int32_t precision;
    long double from;
    long double to;
    std::uint16_t xSpacing;  // 0: every column at the origin, where the slice is seen
    std::uint16_t xStep;
};

constexpr long double int32Max = std::numeric_limits<std::int32_t>::max();
constexpr long double int32Min = std::numeric_limits<std::int32_t>::min();

// clang-format off
const Slice slices[] = {
    {"start of -2^31..2^31-1 at precision 50",  50, int32Min, int32Min + 3, 0, 1},
    {"end of -2^31..2^31-1 at precision 50",    50, int32Max - 3, int32Max, 0, 1},
    {"end of -2^31..2^31-1 at precision 1",      1, int32Max - 700, int32Max, 0, 1},
    {"near 150000 at precision 10^6",      1000000, 149999.9375L, 150000.0625L, 0, 1},
    {"near -150000 at precision 10^6",     1000000, -150000.0625L, -149999.9375L, 0, 1},
    {"on screen at precision 10^6",        1000000, 3.140625L, 3.2421875L, 24, 1},
    {"near -100000 at precision 60000",      60000, -100000.5L, -99999.5L, 0, 1},
    {"on screen at precision 60000",         60000, -4.5L, -3.25L, 200, 1},
    // 2^31 - 1: below 512 the step moves the position by a few grid points, from 512
    // to 1024 by one, from 1024 on no more.
    {"precision 2^31-1 near 1",         2147483647, 1.25L, 1.25L + 0x1p-15L, 24, 1},
    {"precision 2^31-1 below 1024",     2147483647, 1000, 1000 + 0x1p-14L, 0, 1},
    {"precision 2^31-1 from 1024",      2147483647, 1024, 2000, 24, 1},
    {"precision 2^31-1 near -3",        2147483647, -3 - 0x1p-15L, -3 + 0x1p-15L, 0, 1},
};
// clang-format on

const Slice* currentSlice = nullptr;

TEST_F(FastSweepTest, SlicesOfLongSweepsDrawTheSameScreen) {
    const auto reference = [] { drawCurveSlice(1, currentSlice->from, currentSlice->to); };
    const auto fast = [] { drawCurveSliceFast(1, currentSlice->from, currentSlice->to); };
    for (const Slice& slice : slices) {
        resetDocument();
        currentSlice = &slice;
        document.precision = slice.precision;
        setXScale(slice.xSpacing, slice.xStep);
        firstCurve().intervalYMinus = -3;
        firstCurve().intervalYPlus = 3;
        const Justification centre = labelJustifications[0];
        const Outcome a = drawWith(reference, centre);
        const Outcome b = drawWith(fast, centre);
        ASSERT_TRUE(sameOutcome(a, b)) << slice.name;
    }
}

TEST_F(FastSweepTest, EdgeCasesDrawTheSameScreen) {
    for (const EdgeCase& edge : edgeCases) {
        for (const Justification& justification : labelJustifications) {
            resetDocument();
            edge.setUp();
            ASSERT_TRUE(sweepsAgree(justification)) << edge.name;
        }
    }
}

}  // namespace
