// The pointer's place on the chart in chart values: mapToScreen undone at scale ratio 1,
// two decimals with a decimal comma.
#include "plot/chart_readout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_state.h"

namespace {

// x and y are screen pixels, with y growing downwards, so a row below the X axis gives a negative
// value.
struct ReadoutCase {
    const char* what;
    int x, y;
    std::string text;
};

// The readout takes no settings here, so each test fills the global document before calling. A
// mismatch is reported under its case name and the remaining cases still run.
void expectReadouts(const std::vector<ReadoutCase>& cases) {
    const ChartReadout readout;
    for (const ReadoutCase& c : cases) EXPECT_EQ(readout.textAt(c.x, c.y), c.text) << c.what;
}

// With the origin at (320, 240), column 368 is 48 pixels right, 48 / 24 = 2,00; one pixel is 1 /
// 24, shown as 0,04.
TEST(ChartReadoutTest, DefaultScalesTwentyFourPixelsAStep) {
    document = {};
    resetDocument();
    expectReadouts({
        {"two marks right, one up", 368, 216, "x = 2,00  y = 1,00"},
        {"the origin", 320, 240, "x = 0,00  y = 0,00"},
        {"half a mark right", 332, 240, "x = 0,50  y = 0,00"},
        {"left and down: minus", 296, 252, "x = -1,00  y = -0,50"},
        {"one pixel right and up", 321, 239, "x = 0,04  y = 0,04"},
        {"one pixel left and down", 319, 241, "x = -0,04  y = -0,04"},
        {"the screen's corner", 0, 479, "x = -13,33  y = -9,96"},
    });
}

TEST(ChartReadoutTest, EachHalfAxisHasItsOwnScale) {
    document = {};
    resetDocument();
    // Column 639 lies 539 pixels right of the axis at 100: 539 * 100 / 48 = 1122,92.
    document.xPlusStep = 100;
    document.xPlusSpacing = 48;
    document.yMinusStep = 5;
    document.yMinusSpacing = 2;
    document.yAxisX = 100;
    document.xAxisY = 400;
    expectReadouts({
        {"right: 100 per 48 pixels", 148, 400, "x = 100,00  y = 0,00"},
        {"left: the default scale", 52, 400, "x = -2,00  y = 0,00"},
        {"down: 5 per 2 pixels", 100, 401, "x = 0,00  y = -2,50"},
        {"up: the default scale", 100, 376, "x = 0,00  y = 1,00"},
        {"far right", 639, 400, "x = 1122,92  y = 0,00"},
    });
}

TEST(ChartReadoutTest, ScalesOnlyAFileBringsNeitherFaultNorShowNonsense) {
    document = {};
    resetDocument();
    // Dividing by this spacing is impossible, yet column 320 still reads 0,00 because its offset
    // is zero.
    document.xMinusSpacing = 0;  // no value left of the Y axis
    document.yPlusStep = 0;      // taken as 1, as the curves are drawn
    // One pixel down is -1 / 65535, which rounds to zero and must not read -0,00.
    document.yMinusSpacing = 65535;
    expectReadouts({
        {"no spacing: the X part left out", 300, 216, "y = 1,00"},
        {"at the origin the value is 0 whatever the scale", 320, 240, "x = 0,00  y = 0,00"},
        {"a tiny negative value shows no minus", 344, 241, "x = 1,00  y = 0,00"},
    });
}

}  // namespace
