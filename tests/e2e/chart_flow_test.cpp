// The chart as a user meets it: "Novy", "Vytvorit", the chart until a key, and back on
// the document page with "Vytvorit" still highlighted.

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

const std::string right{'\0', 'M'};
const std::string left{'\0', 'K'};

// Title key, "Novy", Right five times to "Vytvorit", Enter.
std::string toChart() {
    std::string keys = "x\r";
    for (int i = 0; i < 5; ++i) keys += right;
    return keys + "\r";
}

// The frame colour of slot s on the first row of the icon grid.
int frameColour(const Surface& s, int slot) { return s.at(32 + 96 * slot, 32); }

TEST(ChartFlow, AnyKeyReturnsToTheDocumentPageOnVytvorit) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted(toChart() + "x");
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GE(run.snapshots.size(), 2u);
    const Surface& chart = run.snapshots[run.snapshots.size() - 2];
    EXPECT_EQ(chart.at(0, 240), 15);    // the X axis
    EXPECT_EQ(chart.at(320, 0), 15);    // the Y axis
    EXPECT_EQ(chart.at(344, 238), 15);  // a tick mark
    const Surface& page = run.snapshots.back();
    EXPECT_EQ(page.background, 0);
    EXPECT_EQ(frameColour(page, 5), 12);
    EXPECT_EQ(frameColour(page, 4), 9);
}

TEST(ChartFlow, LeftEndsTheChartAndThenMovesTheHighlight) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted(toChart() + left);
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GE(run.snapshots.size(), 3u);
    // The chart took the 0, the page the scan code.
    EXPECT_EQ(run.snapshots[run.snapshots.size() - 3].at(0, 240), 15);
    const Surface& page = run.snapshots.back();
    EXPECT_EQ(frameColour(page, 4), 12);
    EXPECT_EQ(frameColour(page, 5), 9);
}

TEST(ChartFlow, BackgroundColourOfTheChartIsResetAfterwards) {
    ScopedTempDir dir;
    // Colour page (slot 2): "Pozadi" (slot 5) cycled once to 1, back, then the chart.
    std::string keys = "x\r" + right + right + "\r";
    for (int i = 0; i < 5; ++i) keys += right;
    keys += "\r";                           // background 1
    keys += std::string{'\0', 'G'} + "\r";  // Home, "Zpet"
    for (int i = 0; i < 5; ++i) keys += right;
    keys += "\rx";
    const ScriptedRun run = runScripted(keys);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(run.snapshots[run.snapshots.size() - 2].background, 1);
    EXPECT_EQ(run.snapshots.back().background, 0);
}

}  // namespace
