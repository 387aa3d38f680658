// Formula curves drawn from their text: samples without a value break the line, mark the
// return, drop the closing point, and a curve without any value draws nothing.

#include <gtest/gtest.h>

#include <vector>

#include "core/document_state.h"
#include "core/run_observer.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"
#include "plot/curve_sweep.h"
#include "plot/formula_sweep.h"
#include "support/headless_screen.h"

namespace {

struct MarkedPoints : RunObserver {
    bool watchesSweep() const override { return true; }
    void markedPoint(int, long double x, long double, Coord, Coord) override { xs.push_back(x); }
    std::vector<long double> xs;
};

class FormulaCurveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessScreen(backend));
        resetDocument();
        document.precision = 1;
        document.showPointValues = 0;
        setRunObserver(&marked);
    }
    void TearDown() override {
        setRunObserver(nullptr);
        closeHeadlessScreen();
    }
    void draw(const char* formula, std::int32_t from, std::int32_t to) {
        document.curves[1].formula.assign(formula);
        document.curves[1].intervalXMinus = from;
        document.curves[1].intervalXPlus = to;
        cleardevice();
        drawFormulaCurvesFast();
    }

    ScriptBackend backend{""};
    MarkedPoints marked;
};

TEST_F(FormulaCurveTest, TheLineResumesAfterAGapWithTheMarkOfAReturn) {
    // 1/x at -2, -1, 0 (no value), 1, 2; the closing point at 3 with the value at 2.
    draw("1/x", -2, 3);
    EXPECT_EQ(marked.xs, (std::vector<long double>{-2, -1, 1, 1, 2, 3}));
    // The line from (-1, -1) to (1, 1) would cross the origin pixel; it is not drawn.
    EXPECT_EQ(screenSurface().at(320, 240), 0);
    // x itself has a value at 0 and is drawn through it, as every sample is at its own x.
    marked.xs.clear();
    draw("x", -2, 3);
    EXPECT_EQ(marked.xs, (std::vector<long double>{-2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(screenSurface().at(320, 240), document.curves[1].lineColour);
}

TEST_F(FormulaCurveTest, NoClosingPointAfterASampleWithoutAValue) {
    // O(1-x) at 0 (1), 1 (0), 2 (no value); the sweep stops at 3.
    draw("O(1-x)", 0, 3);
    EXPECT_EQ(marked.xs, (std::vector<long double>{0, 1}));
}

TEST_F(FormulaCurveTest, ACurveWithoutValuesDrawsNothing) {
    document.showPointValues = 1;
    document.precision = 50;
    draw("L(-A(x)-1)", -10, 10);
    EXPECT_TRUE(marked.xs.empty());
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) ASSERT_EQ(screenSurface().at(x, y), 0);
    }
}

}  // namespace
