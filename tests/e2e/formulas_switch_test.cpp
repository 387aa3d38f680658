// The whole program with --formulas: a new user types "x^2/10" on the curve page, draws,
// and sees the parabola; without the switch the same keys draw the sine.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run_options.h"
#include "platform/runtime/program_title.h"
#include "support/key_script.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

// The switch for one run, off again afterwards.
struct FormulasOn {
    FormulasOn() { setFormulasEvaluated(true); }
    ~FormulasOn() { setFormulasEvaluated(false); }
};

// Title, "Novy", "Data", the curve page, "Funkce" (slot 19) with the formula typed, back
// to the document page, "Vytvorit"; then one key to end the chart.
std::string drawFormula(const std::string& formula) {
    return "x" + enter + repeat(right, 3) + enter + end + enter + repeat(down, 3) + right + enter +
           formula + enter + home + enter + enter + repeat(right, 5) + enter + "x";
}

// The pixel of (x, y) on the default scales (origin (320, 240), 24 pixels a unit).
int column(double x) { return 320 + static_cast<int>(std::lround(24 * x)); }
int row(double y) { return 240 - static_cast<int>(std::lround(24 * y)); }

TEST(FormulasSwitch, TypedParabolaIsDrawn) {
    ScopedTempDir dir;
    ScriptedRun run;
    {
        FormulasOn on;
        run = runScripted(drawFormula("x^2/10"));
        EXPECT_EQ(programTitle(), "tovra (vzorce)");
    }
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GE(run.snapshots.size(), 2u);
    const Surface& chart = run.snapshots[run.snapshots.size() - 2];
    // Samples of the parabola halfway between whole numbers, where no marker or label
    // lies, in curve 1's default colour (blue, 1); the sine there is not drawn.
    for (double x : {-7.5, -4.5, -2.5, 1.5, 3.5, 6.5, 8.5}) {
        EXPECT_EQ(chart.at(column(x), row(x * x / 10)), 1) << x;
        EXPECT_NE(chart.at(column(x), row(5 * std::sin(x))), 1) << x;
    }

    // The same keys without the switch: the sine, and no parabola.
    const ScriptedRun plain = runScripted(drawFormula("x^2/10"));
    EXPECT_EQ(programTitle(), "tovra");
    ASSERT_GE(plain.snapshots.size(), 2u);
    const Surface& sine = plain.snapshots[plain.snapshots.size() - 2];
    for (double x : {-7.5, -4.5, -2.5, 1.5, 3.5, 6.5, 8.5}) {
        EXPECT_EQ(sine.at(column(x), row(5 * std::sin(x))), 1) << x;
        EXPECT_NE(sine.at(column(x), row(x * x / 10)), 1) << x;
    }
}

// A formula the check lets through but that does not parse stops the chart with the
// message, and the line below it says where.
TEST(FormulasSwitch, UnparsedFormulaIsReportedWithItsFault) {
    ScopedTempDir dir;
    ScriptedRun run;
    {
        FormulasOn on;
        run = runScripted(drawFormula("(x+1"));
    }
    ASSERT_GE(run.snapshots.size(), 2u);
    const Surface& shown = run.snapshots[run.snapshots.size() - 2];
    // The red bar of "Chybne zadani 1. vzorce" (w = 92) and light red text on row 280.
    EXPECT_EQ(shown.at(225, 233), 12);
    EXPECT_EQ(shown.at(300, 235), 4);
    int faultLine = 0;
    for (int x = 0; x < 640; ++x)
        for (int y = 276; y <= 284; ++y) faultLine += shown.at(x, y) == 12;
    EXPECT_GT(faultLine, 50);
    // Nothing of a chart: no axis on row 240.
    EXPECT_EQ(shown.at(10, 240), 0);
}

}  // namespace
