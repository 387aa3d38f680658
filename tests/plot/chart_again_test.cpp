#include <functional>
#include <string>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "core/run_options.h"
#include "platform/graphics/repeated_drawing.h"

namespace {

class ChartAgainTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        startScreen(std::string(100, 'x'));
    }
    void TearDown() override {
        keepRepeatedDrawings(true);
        setFormulasEvaluated(false);
        ChartTest::TearDown();
    }
};

// A chart drawn again, after other charts, is the chart drawn afresh: each change of what
// it is drawn from shows, and taking the change back shows the chart as it was.
TEST_F(ChartAgainTest, ChartDrawnAgainIsTheChartDrawnAfresh) {
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool changesPicture = true;
    };
    const Change changes[] = {
        {"default document", [] {}},
        {"axis colour", [] { document.axisColour = 12; }},
        {"background", [] { document.backgroundColour = 1; }},
        {"a table curve",
         [] {
             CurveSettings& c = document.curves[2];
             document.curveCount = 2;
             c.tableInput = 1;
             c.table.pointCount = 2;
             c.table.tableX[1] = -3;
             c.table.tableY[1] = 1;
             c.table.tableX[2] = 4;
             c.table.tableY[2] = -2;
         }},
        // The faithful program draws every formula as 5 sin x; evaluated, x is a line.
        {"formula x", [] { document.curves[1].formula.assign("x"); }, false},
        {"formulas evaluated", [] { setFormulasEvaluated(true); }},
        {"formulas not evaluated", [] { setFormulasEvaluated(false); }},
        {"the default document again", [] { resetDocument(); }},
    };
    Surface previous{};
    for (const Change& change : changes) {
        change.apply();
        keepRepeatedDrawings(false);
        const Surface fresh = drawnChart();
        keepRepeatedDrawings(true);
        for (int time = 0; time < 2; ++time) {
            const Surface again = drawnChart();
            EXPECT_EQ(firstDifference(again, fresh), "") << change.name << ", time " << time;
            EXPECT_EQ(again.background, fresh.background) << change.name << ", time " << time;
        }
        if (change.changesPicture) {
            EXPECT_NE(firstDifference(fresh, previous), "") << change.name << " shows no change";
        }
        previous = fresh;
    }
}

}  // namespace
