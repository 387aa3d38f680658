// The fast formula sweep against the plain sample-by-sample one: every pixel, the
// graphics state and the sweep state must come out the same, for random formulas of the
// language over random documents, and on extreme documents sliced where the plain sweep
// could not finish. Then the curves on threads against the same loop on one.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/surface.h"
#include "plot/curve_sweep.h"
#include "plot/curve_threads.h"
#include "plot/formula_check.h"
#include "plot/formula_parse.h"
#include "plot/formula_sweep.h"
#include "support/headless_screen.h"

namespace {

// splitmix64: the same documents on every machine.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::int64_t in(std::int64_t lo, std::int64_t hi) {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return lo + static_cast<std::int64_t>(z % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool percent(int p) { return in(1, 100) <= p; }
    template <typename T, std::size_t N>
    const T& of(const T (&options)[N]) {
        return options[static_cast<std::size_t>(in(0, static_cast<std::int64_t>(N) - 1))];
    }

  private:
    std::uint64_t state_;
};

// Random formulas of the language. Each text is an operand: a number, x, Pi, a function
// or a parenthesised sum, optionally raised, negated, multiplied or added to. Operands
// after an operator that would make a pair the check rejects ("--", "/0") are wrapped.
class FormulaMaker {
  public:
    explicit FormulaMaker(Random& random) : random_(random) {}

    std::string formula() {
        for (;;) {
            std::string text = sum(3);
            if (text.size() <= 40 && brokenFormulaRule(text) == 0) return text;
        }
    }

  private:
    std::string number() {
        const char* numbers[] = {"2", "3", "1,5", ".5", "10", "0.25", "2E-1", "1E1", "7"};
        return random_.of(numbers);
    }
    std::string atom(int depth) {
        switch (random_.in(0, depth > 0 ? 6 : 3)) {
            case 0: return number();
            case 1: return random_.percent(50) ? "x" : "X";
            case 2: return random_.percent(80) ? "x" : "Pi";
            case 3: return number() + (random_.percent(50) ? "x" : "Pi");
            case 4: {
                const char* functions[] = {"S", "C", "T", "A", "L", "E", "O"};
                return std::string(random_.of(functions)) + "(" + sum(depth - 1) + ")";
            }
            case 5: return "(" + sum(depth - 1) + ")";
            default: return number() + "(" + sum(depth - 1) + ")";
        }
    }
    std::string factor(int depth) {
        std::string text = atom(depth);
        if (random_.percent(20)) {
            const char* exponents[] = {"2", "3", "-1", "(1/2)", "x", ".5", "-2"};
            text += std::string("^") + random_.of(exponents);
        }
        return text;
    }
    std::string product(int depth) {
        std::string text = (random_.percent(15) ? "-" : "") + factor(depth);
        while (random_.percent(35)) {
            const char* operators[] = {"*", "/", ":"};
            std::string right = factor(depth);
            if (right[0] == '0') right = "(" + right + ")";
            text += random_.of(operators) + right;
        }
        return text;
    }
    std::string sum(int depth) {
        std::string text = product(depth);
        while (random_.percent(35)) {
            std::string right = product(depth);
            if (right[0] == '-') right = "(" + right + ")";
            text += (random_.percent(50) ? "+" : "-") + right;
        }
        return text;
    }

    Random& random_;
};

struct Outcome {
    Surface surface;
    GraphicsState graphics;
    CurveSweep sweep;
};

template <typename Draw>
Outcome drawnBy(Draw draw, int justification) {
    cleardevice();
    graphicsState() = GraphicsState{};
    settextstyle(0, HORIZ_DIR, 1);
    // The label justifications the frame can leave: centre, left, right, right/bottom.
    const int horizontal[] = {CENTER_TEXT, LEFT_TEXT, RIGHT_TEXT, RIGHT_TEXT};
    const int vertical[] = {1, 1, 1, BOTTOM_TEXT};
    settextjustify(horizontal[justification], vertical[justification]);
    sweep = CurveSweep{};
    draw();
    return {screenSurface(), graphicsState(), sweep};
}

std::string documentText() {
    const DocumentState& d = document;
    std::ostringstream out;
    out << "origin " << d.yAxisX << "," << d.xAxisY << " x spacing " << d.xPlusSpacing << "/"
        << d.xMinusSpacing << " steps " << d.xPlusStep << "/" << d.xMinusStep << " y spacing "
        << d.yPlusSpacing << "/" << d.yMinusSpacing << " steps " << d.yPlusStep << "/"
        << d.yMinusStep << " precision " << d.precision << " points " << int{d.plotAsPoints}
        << " values " << int{d.showPointValues} << "\n";
    for (int c = 1; c <= d.curveCount; ++c) {
        const CurveSettings& k = d.curves[static_cast<std::size_t>(c)];
        out << " " << c << ": \"" << std::string(k.formula.view()) << "\" X " << k.intervalXMinus
            << ".." << k.intervalXPlus << " Y " << k.intervalYMinus << ".." << k.intervalYPlus
            << " ratio " << k.scaleRatio << " style " << int{k.lineStyle} << " thick "
            << int{k.thickLine} << " marker " << int{k.markerKind} << "/" << k.markerSize
            << " origin " << int{k.startAtOrigin} << " table " << int{k.tableInput} << "\n";
    }
    return out.str();
}

::testing::AssertionResult same(const Outcome& plain, const Outcome& fast) {
    std::ostringstream faults;
    int pixels = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (plain.surface.at(x, y) == fast.surface.at(x, y)) continue;
            if (++pixels <= 4)
                faults << " (" << x << "," << y << ") " << int{plain.surface.at(x, y)} << "/"
                       << int{fast.surface.at(x, y)};
        }
    }
    const GraphicsState& a = plain.graphics;
    const GraphicsState& b = fast.graphics;
    if (a.colour != b.colour || a.lineStyle != b.lineStyle || a.thickness != b.thickness ||
        a.fillPattern != b.fillPattern || a.fillColour != b.fillColour ||
        a.currentX != b.currentX || a.currentY != b.currentY) {
        faults << " graphics: colour " << a.colour << "/" << b.colour << " position " << a.currentX
               << "," << a.currentY << "/" << b.currentX << "," << b.currentY;
    }
    const CurveSweep& s = plain.sweep;
    const CurveSweep& t = fast.sweep;
    if (s.curve != t.curve || s.sweepX != t.sweepX || s.sweepY != t.sweepY ||
        s.lineStarted != t.lineStarted || s.outsideInterval != t.outsideInterval ||
        s.pixel != t.pixel) {
        faults << " sweep: x " << static_cast<double>(s.sweepX) << "/"
               << static_cast<double>(t.sweepX) << " y " << static_cast<double>(s.sweepY) << "/"
               << static_cast<double>(t.sweepY) << " outside " << s.outsideInterval << "/"
               << t.outsideInterval << " pixel " << s.pixel.x << "," << s.pixel.y << "/"
               << t.pixel.x << "," << t.pixel.y;
    }
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << pixels << " pixels differ" << faults.str() << "\n"
                                         << documentText();
}

using FormulaSweepTest = SweepTest;

void randomDocument(Random& random, FormulaMaker& maker) {
    DocumentState& d = document;
    const std::int32_t precisions[] = {1, 3, 10, 50, 50, 97, 500, 1000, 5000, 20000, 55000};
    d.precision = random.of(precisions);
    d.plotAsPoints = random.percent(15);
    d.showPointValues = random.percent(75);
    d.curveCount = static_cast<std::uint8_t>(random.in(1, random.percent(80) ? 3 : 10));
    if (random.percent(60)) {
        const std::uint16_t spacings[] = {0, 2, 7, 24, 24, 50, 100, 320};
        const std::uint16_t steps[] = {0, 1, 1, 2, 10, 100};
        d.xPlusSpacing = d.xMinusSpacing = random.of(spacings);
        d.yPlusSpacing = random.of(spacings);
        d.yMinusSpacing = random.percent(70) ? d.yPlusSpacing : random.of(spacings);
        d.xPlusStep = d.xMinusStep = random.of(steps);
        d.yPlusStep = d.yMinusStep = random.of(steps);
        d.yAxisX = static_cast<std::int16_t>(random.percent(80) ? random.in(0, 639)
                                                                : random.in(-3000, 3600));
        d.xAxisY = static_cast<std::int16_t>(random.percent(80) ? random.in(0, 479)
                                                                : random.in(-3000, 3600));
    }
    // Within reach of the plain sweep: about 40000 samples a document.
    const std::int64_t budget = 40000 / d.curveCount;
    for (int c = 1; c <= d.curveCount; ++c) {
        CurveSettings& k = document.curves[static_cast<std::size_t>(c)];
        k.formula.assign(maker.formula());
        const std::int32_t levels[] = {-100, -10, -3, -1, 0, 1, 2, 3, 10, 1000};
        k.intervalYMinus = random.of(levels);
        k.intervalYPlus = random.of(levels);
        if (k.intervalYMinus > k.intervalYPlus && random.percent(85))
            std::swap(k.intervalYMinus, k.intervalYPlus);
        const std::int32_t ratios[] = {1, 1, 1, 2, 10, 100, 0};
        k.scaleRatio = random.of(ratios);
        k.lineColour = static_cast<Colour>(random.in(1, 15));
        k.lineStyle = static_cast<std::uint8_t>(random.in(0, 3));
        k.thickLine = random.percent(30);
        k.markerKind = static_cast<std::uint8_t>(random.in(0, 3));
        k.markerSize = static_cast<std::uint16_t>(random.in(1, 4));
        k.fillMarker = random.percent(50);
        k.startAtOrigin = random.percent(20);
        k.tableInput = random.percent(5);
        const std::int64_t width = std::max<std::int64_t>(
            1, std::min<std::int64_t>(random.in(1, 30), budget / d.precision));
        const std::int64_t start = random.percent(60) ? random.in(-20, 10) - width / 2
                                                      : random.in(-100000, 100000 - width);
        k.intervalXMinus = static_cast<std::int32_t>(start);
        k.intervalXPlus = static_cast<std::int32_t>(start + width);
    }
}

TEST_F(FormulaSweepTest, RandomFormulasOnRandomDocuments) {
    Random random(20261225);
    FormulaMaker maker(random);
    for (int round = 0; round < 300; ++round) {
        resetDocument();
        randomDocument(random, maker);
        for (int c = 1; c <= document.curveCount; ++c) {
            FormulaProgram program;
            FormulaFault fault;
            ASSERT_TRUE(parseFormula(curve(c).formula.view(), program, fault))
                << std::string(curve(c).formula.view()) << ": " << fault.what;
        }
        const int justification = static_cast<int>(random.in(0, 3));
        ASSERT_TRUE(same(drawnBy(drawFormulaCurvesPlain, justification),
                         drawnBy(drawFormulaCurvesFast, justification)))
            << "round " << round;
    }
}

// Documents chosen to break shortcuts of the fast sweep; each starts from the default one.
struct EdgeCase {
    const char* name;
    const char* formula;
    std::int32_t from;
    std::int32_t to;
    void (*setUp)(CurveSettings&);
};

void xScale(std::uint16_t spacing, std::uint16_t step) {
    document.xPlusSpacing = document.xMinusSpacing = spacing;
    document.xPlusStep = document.xMinusStep = step;
}

const EdgeCase edgeCases[] = {
    // The last whole number before the screen, -5, is marked 80 columns to its left, and
    // the first visible line, to the sample at -4, starts there.
    {"far marked point leaves the position", "x^3/10", -20, 5,
     [](CurveSettings& k) {
         xScale(100, 1);
         document.yAxisX = 420;
         document.precision = 4;
         k.intervalYMinus = -100;
         k.intervalYPlus = 100;
     }},
    {"far first sample starts the line at the origin", "x/10", -20, 5,
     [](CurveSettings& k) {
         xScale(100, 1);
         document.showPointValues = 0;
         k.startAtOrigin = 1;
     }},
    // Back inside the Y interval at x = -4, 164 columns left of the screen.
    {"far change of side", "x+1", -9, -2,
     [](CurveSettings& k) {
         xScale(200, 1);
         document.yAxisX = 636;
         k.intervalYMinus = -3;
         k.intervalYPlus = 2;
     }},
    // Out of the interval at -5, far left of the screen, and without values from -3 on:
    // the mark of leaving is the last one, so it leaves the position.
    {"far mark of leaving, no closing point", "x+8+0/O(-x-3)", -9, -2,
     [](CurveSettings& k) {
         xScale(200, 1);
         document.yAxisX = 636;
         k.intervalYMinus = -3;
         k.intervalYPlus = 3;
     }},
    {"no values below 0", "L(x)", -5, 5,
     [](CurveSettings& k) {
         document.precision = 5000;
         k.intervalYMinus = -1;
         k.intervalYPlus = 1;
     }},
    {"pole at 0 in dense samples", "1/x", -1, 1,
     [](CurveSettings& k) {
         xScale(2, 100);
         document.precision = 55000;
         k.thickLine = 1;
     }},
    // Near 0 the samples are runs of tiny binades, one after another.
    {"dense samples through zero", "x^3-3x+S(x)", -1, 1,
     [](CurveSettings& k) {
         xScale(320, 1);
         document.precision = 55000;
         k.intervalYMinus = -2;
         k.intervalYPlus = 2;
     }},
    {"square root as points", "O(x)*3", -3, 3,
     [](CurveSettings& k) {
         document.precision = 20000;
         document.plotAsPoints = 1;
         k.markerKind = 2;
     }},
    {"fast oscillation", "S(1/x)", -2, 2,
     [](CurveSettings& k) {
         document.precision = 20000;
         k.lineStyle = 1;
         k.intervalYMinus = 0;
     }},
    {"tangent poles", "T(x)", -10, 10,
     [](CurveSettings& k) {
         document.precision = 2000;
         k.intervalYMinus = -3;
         k.intervalYPlus = 3;
     }},
    {"last sample without a value", "O(1-x)*5", -3, 4,
     [](CurveSettings&) { document.precision = 3000; }},
    {"no sample has a value", "L(-A(x)-1)", -10, 10, [](CurveSettings&) {}},
    {"constant in one row", "2", -10, 10,
     [](CurveSettings& k) {
         document.precision = 55000;
         k.lineStyle = 3;
     }},
    {"large ratio", "x^3-3x", -3, 3,
     [](CurveSettings& k) {
         document.precision = 20000;
         k.scaleRatio = 100;
         k.intervalYMinus = -1000;
         k.intervalYPlus = 1000;
     }},
};

// A line that enters the screen from a marked point far to its left: with few samples
// per unit at a large scale, the last marked point before the screen can lie beyond
// the columns near it, and then only it says where the first visible line starts.
TEST_F(FormulaSweepTest, LinesFromFarMarkedPoints) {
    for (std::int16_t origin = 600; origin <= 1000; origin += 3) {
        for (std::int32_t precision = 2; precision <= 5; ++precision) {
            resetDocument();
            xScale(200, 1);
            document.yAxisX = origin;
            document.precision = precision;
            curve(1).formula.assign("x^3/10");
            curve(1).intervalXMinus = -20;
            curve(1).intervalXPlus = 0;
            curve(1).intervalYMinus = -100;
            curve(1).intervalYPlus = 100;
            ASSERT_TRUE(same(drawnBy(drawFormulaCurvesPlain, 0), drawnBy(drawFormulaCurvesFast, 0)))
                << "origin " << origin << " precision " << precision;
        }
    }
}

TEST_F(FormulaSweepTest, EdgeCases) {
    for (const EdgeCase& edge : edgeCases) {
        resetDocument();
        curve(1).formula.assign(edge.formula);
        curve(1).intervalXMinus = edge.from;
        curve(1).intervalXPlus = edge.to;
        edge.setUp(curve(1));
        for (int justification = 0; justification < 4; justification += 3) {
            EXPECT_TRUE(same(drawnBy(drawFormulaCurvesPlain, justification),
                             drawnBy(drawFormulaCurvesFast, justification)))
                << edge.name;
        }
    }
}

// Many samples to a column, where the fast sweep draws stretches in one column as
// column runs (rows moving one way), one-row stretches proven by centred ranges
// ("C(x)^2+S(x)^2", whose plain ranges overestimate the constant), and the rest pixel by
// pixel: each formula with a line style, thickness and point mode of its own. The scales
// put a row boundary on a value the formula takes (1.5 rows a unit puts one at 1, which
// "C(x)^2+S(x)^2" meets with rounding noise on both sides), the Y interval's edges at
// values it meets, and (the whole interval in one column) rows that move by about half
// a row a sample, where an end row often holds a single sample and a run must not be
// taken for rows that move by more.
TEST_F(FormulaSweepTest, ManySamplesToAColumn) {
    const char* formulas[] = {
        "5S(x)",    "T(x)",   "C(x)^2+S(x)^2", "S(x)*x/2",      "x^3-3x",      "2^x",   "E(x/3)",
        "O(x+3)*2", "L(x+4)", "1/(x+5)",       "S(x)^2+C(x)^2", "-2C(3x)+x/4", "2S(x)", "C(2x)*2"};
    struct Scale {
        std::uint16_t xSpacing;
        std::uint16_t xStep;
        std::int32_t precision;
        std::uint16_t ySpacing;
        std::uint16_t yStep;
        std::int32_t yMinus;
        std::int32_t yPlus;
    };
    const Scale scales[] = {{24, 1, 20000, 24, 1, -3, 3},  {24, 1, 20000, 3, 2, -3, 3},
                            {24, 1, 20000, 50, 1, 0, 1},   {24, 1, 20000, 7, 2, -1, 2},
                            {2, 100, 1000, 100, 1, -3, 3}, {2, 100, 1000, 70, 1, -3, 3},
                            {2, 100, 3000, 290, 1, -3, 3}, {2, 100, 1000, 400, 1, -3, 3}};
    int round = 0;
    for (const Scale& scale : scales) {
        for (const char* formula : formulas) {
            resetDocument();
            DocumentState& d = document;
            d.precision = scale.precision;
            d.xPlusSpacing = d.xMinusSpacing = scale.xSpacing;
            d.xPlusStep = d.xMinusStep = scale.xStep;
            d.yPlusSpacing = d.yMinusSpacing = scale.ySpacing;
            d.yPlusStep = d.yMinusStep = scale.yStep;
            d.plotAsPoints = round % 7 == 6;
            d.showPointValues = round % 3 != 0;
            CurveSettings& k = curve(1);
            k.formula.assign(formula);
            k.intervalXMinus = -2;
            k.intervalXPlus = 2;
            k.intervalYMinus = scale.yMinus;
            k.intervalYPlus = scale.yPlus;
            k.lineStyle = static_cast<std::uint8_t>((round + round / 7) % 4);
            k.thickLine = (round + round / 5) % 3 == 1;
            ++round;
            ASSERT_TRUE(same(drawnBy(drawFormulaCurvesPlain, 0), drawnBy(drawFormulaCurvesFast, 0)))
                << formula << " scale " << scale.xSpacing << " y " << scale.ySpacing << "/"
                << scale.yStep;
        }
    }
}

// The ten curves over X -100000..100000 at precision 55000, Y -3..3, at the widest X
// scale, each with a formula of its own; compared on slices: around the origin, at the
// edges of the screen, far off it, and across binade edges.
TEST_F(FormulaSweepTest, ExtremeDocumentSlices) {
    const char* formulas[] = {"x^2/10",    "S(x)*x/2", "1/x",    "E(x/3)", "L(A(x))",
                              "O(A(x))*2", "T(x)",     "S(1/x)", "x^3-3x", "C(x)^2+S(x)^2"};
    struct Slice {
        long double from;
        long double to;
    };
    const Slice slices[] = {{-0.7L, 0.7L},       {-16000.2L, -15999.6L}, {15999.6L, 16000.3L},
                            {-70000, -69999.5L}, {16383.8L, 16384.2L},   {-2.1L, -1.9L}};
    DocumentState& d = document;
    d.curveCount = 10;
    d.precision = 55000;
    d.xPlusSpacing = d.xMinusSpacing = 2;
    d.xPlusStep = d.xMinusStep = 100;
    for (int c = 1; c <= 10; ++c) {
        curve(c).intervalXMinus = -100000;
        curve(c).intervalXPlus = 100000;
        curve(c).intervalYMinus = -3;
        curve(c).intervalYPlus = 3;
        curve(c).formula.assign(formulas[c - 1]);
    }
    for (int scale = 0; scale < 2; ++scale) {
        // The default scale too, where one unit of x is 24 columns.
        if (scale == 1) d.xPlusSpacing = d.xMinusSpacing = 24, d.xPlusStep = d.xMinusStep = 1;
        for (const Slice& slice : slices) {
            const auto sliced = [&](void (*draw)(int, long double, long double)) {
                return [&, draw] {
                    for (int c = 1; c <= 10; ++c) {
                        sweep.lineStarted = false;
                        draw(c, slice.from, slice.to);
                    }
                };
            };
            ASSERT_TRUE(same(drawnBy(sliced(drawFormulaSlicePlain), 0),
                             drawnBy(sliced(drawFormulaSliceFast), 0)))
                << "slice " << static_cast<double>(slice.from) << ".."
                << static_cast<double>(slice.to) << " scale " << scale;
        }
    }
}

}  // namespace

// The formula curves swept on threads, whole or in parts, and painted from their records
// in order must leave exactly what the same loop leaves on one thread. A record room of
// one word refuses every record before its turn, so those parts are swept again.
class FormulaThreadsTest : public FormulaSweepTest {
  protected:
    void TearDown() override {
        setCurveThreads(0);
        setCurveRecordRoom(0);
        setCurvePartSamples(0);
        FormulaSweepTest::TearDown();
    }

    static Outcome drawnOn(int threads, std::size_t room, int justification) {
        setCurveThreads(threads);
        setCurveRecordRoom(room);
        return drawnBy(drawFormulaCurvesFast, justification);
    }

    // Threads against one thread: with the default room, with a small one that makes
    // parts wait, and with one that refuses; curves whole and cut into parts of a few
    // samples.
    static ::testing::AssertionResult sameOnThreads(int justification) {
        const Outcome alone = drawnOn(1, 0, justification);
        for (const int threads : {2, 4}) {
            for (const std::size_t room : {std::size_t{0}, std::size_t{2048}, std::size_t{1}}) {
                for (const std::int64_t part : {0, 1, 16, 200}) {
                    setCurvePartSamples(part);
                    ::testing::AssertionResult result =
                        same(alone, drawnOn(threads, room, justification));
                    if (!result)
                        return result << "threads " << threads << " room " << room
                                      << " part samples " << part;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

void makeTableCurve(Random& random, CurveSettings& k) {
    k.tableInput = 1;
    k.table.pointCount = static_cast<std::uint8_t>(random.in(1, 10));
    for (std::size_t j = 1; j <= maxPoints; ++j) {
        k.table.tableX[j] = static_cast<float>(random.in(-40, 40)) / 4;
        k.table.tableY[j] = static_cast<float>(random.in(-40, 40)) / 4;
    }
}

TEST_F(FormulaThreadsTest, RandomDocumentsWithManyCurves) {
    Random random(20261226);
    FormulaMaker maker(random);
    for (int round = 0; round < 60; ++round) {
        do {
            resetDocument();
            randomDocument(random, maker);
        } while (document.curveCount < 3);
        for (int c = 1; c <= document.curveCount; ++c)
            if (random.percent(25)) makeTableCurve(random, curve(c));
        ASSERT_TRUE(sameOnThreads(static_cast<int>(random.in(0, 3)))) << "round " << round;
    }
}

// Documents whose curves leave state that only the curves before them set, or that make
// many blocks of calls.
struct ThreadsCase {
    const char* name;
    std::initializer_list<const char*> formulas;  // "table" for a table curve
    void (*setUp)();
};

const ThreadsCase threadsCases[] = {
    // Its value and pixel stay those of the curve before.
    {"no sample of the last curve has a value", {"x^2/10", "table", "L(-A(x)-1)"}, [] {}},
    // Its position stays that of the curve before too.
    {"the last formula does not parse", {"S(x)*3", "x", "(x+1"}, [] {}},
    {"table curves between and last",
     {"x", "table", "T(x)", "2", "table"},
     [] { document.plotAsPoints = 1; }},
    // Every whole number of X -100000..100000 marked and labelled, some 32000 of them on
    // the screen: each curve's record is handed over in many blocks.
    {"many blocks of calls",
     {"x/10000", "S(x)*3", "table", "C(x)", "x/-30000"},
     [] {
         xScale(2, 100);
         document.precision = 1;
         for (int c = 1; c <= 5; ++c) {
             CurveSettings& k = document.curves[static_cast<std::size_t>(c)];
             k.intervalXMinus = -100000;
             k.intervalXPlus = 100000;
             k.markerKind = static_cast<std::uint8_t>(c % 3);
             k.fillMarker = c % 2 == 1;
         }
     }},
};

TEST_F(FormulaThreadsTest, StateLeftAndBlocks) {
    Random random(7);
    for (const ThreadsCase& test : threadsCases) {
        resetDocument();
        int c = 0;
        for (const char* formula : test.formulas) {
            CurveSettings& k = curve(++c);
            k.lineColour = static_cast<Colour>(c + 1);
            k.lineStyle = static_cast<std::uint8_t>(c % 4);
            if (std::string(formula) == "table") {
                makeTableCurve(random, k);
            } else {
                k.formula.assign(formula);
            }
        }
        document.curveCount = static_cast<std::uint8_t>(c);
        test.setUp();
        EXPECT_TRUE(sameOnThreads(0)) << test.name;
    }
}
