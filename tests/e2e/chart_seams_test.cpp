// The chart as tovra draws it after "Otevrit" and "Vytvorit": the graphics state that
// one drawing step leaves for the next, the reading line on a drawn chart, and the
// formula message on the screen the document page leaves.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "files_e2e_support.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/graphics.h"
#include "support/case_name.h"
#include "support/key_script.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

// The default document with some lines (numbered from 1) replaced.
std::string documentWith(const std::map<int, std::string>& changes) {
    const std::string bytes = filesE2e::defaultFile();
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    for (const auto& [number, text] : changes)
        lines.at(static_cast<std::size_t>(number - 1)) = text;
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// Opens doc.tov, which lands on the document page, and draws the chart.
const std::string openAndDraw = filesE2e::openPrompt + "doc" + enter + repeat(right, 5) + enter;

// The chart shown while "Vytvorit" waits for its key (the key after openAndDraw).
Surface drawnChart(const std::map<int, std::string>& changes) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", documentWith(changes));
    const ScriptedRun run = runScripted(openAndDraw + "x");
    EXPECT_TRUE(run.scriptEnded);
    EXPECT_GE(run.snapshots.size(), 2u);
    if (run.snapshots.size() < 2) return {};
    return run.snapshots[run.snapshots.size() - 2];
}

// A size-1 horizontal text drawn alone on a cleared screen with this justification.
Surface textAlone(int x, int y, const std::string& text, int colour, int horizontal, int vertical) {
    cleardevice();
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(horizontal, vertical);
    setcolor(colour);
    outtextxy(x, y, text);
    return screenSurface();
}

// Whether, inside the box, the pixels of this colour are exactly those of the text.
bool colourMatchesWithin(const Surface& shown, const Surface& alone, int colour, int x1, int y1,
                         int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((shown.at(x, y) == colour) != (alone.at(x, y) == colour)) return false;
    return true;
}

// Curve 1 of the reading-line example: a table of (-5, 2) and (5, 2), two points in use,
// with its reading line on at x = 1, searching both ways, solid, colour and target 1.
std::map<int, std::string> readingExample() {
    return {{170, "-5.0E+0000"}, {171, " 5.0E+0000"}, {180, " 2.0E+0000"}, {181, " 2.0E+0000"},
            {370, "TRUE"},       {390, "2"},          {400, "1"},          {460, " 1.0E+0000"}};
}

// The reading line adds exactly these pixels, all in colour 1, to the chart without it:
// column 344 from row 239 up to 191, the value 2.0000 centred on (344, 187), row 191
// from column 343 back to the Y axis, and column 344 from row 241 down to the last row.
// Dotted, only the pixels an even number of steps away from the axis (the horizontal
// part going on counting from the meeting point).
struct ReadingCase {
    const char* name;
    bool dotted;
};

class ReadingOnChartTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingOnChartTest, AddsTheLineItsValueAndTheRunBack) {
    const bool dotted = GetParam().dotted;
    std::map<int, std::string> without = readingExample();
    without[400] = "0";
    std::map<int, std::string> with = readingExample();
    if (dotted) with[402] = "1";
    const Surface base = drawnChart(without);
    const Surface chart = drawnChart(with);

    // The example's horizontal curve lies on row 192 in colour 1, and nothing else of
    // colour 1 stands in column 344 above the axis.
    ASSERT_EQ(base.at(344, 192), 1);
    for (int y = 193; y < 240; ++y) ASSERT_NE(base.at(344, y), 1) << y;

    Surface expected = textAlone(344, 187, "2.0000", 1, CENTER_TEXT, CENTER_TEXT);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (expected.at(x, y) != 1)
                expected.pixels[static_cast<std::size_t>(y * screenWidth + x)] = base.at(x, y);
    auto set = [&](int x, int y) {
        expected.pixels[static_cast<std::size_t>(y * screenWidth + x)] = 1;
    };
    // Upward: step k from the axis is row 240 - k; the meeting point is step 48.
    for (int k = 1; k < 48; ++k)
        if (!dotted || k % 2 == 0) set(344, 240 - k);
    set(344, 192);
    set(344, 191);
    // Back to the axis along row 191: step i is column 344 - i, counted on from 48.
    for (int i = 1; i <= 24; ++i)
        if (!dotted || (48 + i - 1) % 2 == 0) set(344 - i, 191);
    // Downward, meeting nothing, to the last row.
    for (int k = 1; 240 + k <= 479; ++k)
        if (!dotted || k % 2 == 0) set(344, 240 + k);

    int differences = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (chart.at(x, y) != expected.at(x, y) && ++differences <= 10)
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << int{chart.at(x, y)}
                              << ", expected " << int{expected.at(x, y)};
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, ReadingOnChartTest,
                         testing::Values(ReadingCase{"Solid", false}, ReadingCase{"Dotted", true}),
                         CaseName());

// The value label of the default curve's first marked point, x = -10: its value 2.72
// lies at (80, 175), so the label "3" is written at (72, 167) with the justification
// that the drawing before the curves left.
struct LabelCase {
    const char* name;
    std::map<int, std::string> changes;
    int horizontal;
    int vertical;
};

class LabelJustificationTest : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelJustificationTest, FollowsTheLastTextDrawnBeforeTheCurves) {
    const LabelCase& c = GetParam();
    const Surface chart = drawnChart(c.changes);
    const Surface alone = textAlone(72, 167, "3", 4, c.horizontal, c.vertical);
    EXPECT_TRUE(colourMatchesWithin(chart, alone, 4, 40, 150, 110, 171));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelJustificationTest,
    testing::Values(
        // The empty default title still sets its justification.
        LabelCase{"TitleLeft", {}, LEFT_TEXT, CENTER_TEXT},
        LabelCase{"TitleCentred", {{25, "1"}}, CENTER_TEXT, CENTER_TEXT},
        LabelCase{"TitleRight", {{25, "2"}}, RIGHT_TEXT, CENTER_TEXT},
        LabelCase{"CurvesFirst", {{98, "FALSE"}}, CENTER_TEXT, CENTER_TEXT},
        LabelCase{"LegendsHorizontalLeft", {{11, "FALSE"}}, LEFT_TEXT, CENTER_TEXT},
        LabelCase{"LegendsHorizontalRight", {{11, "FALSE"}, {9, "TRUE"}}, RIGHT_TEXT, CENTER_TEXT},
        LabelCase{"LegendsVertical", {{11, "FALSE"}, {27, "FALSE"}}, RIGHT_TEXT, BOTTOM_TEXT},
        LabelCase{
            "NeitherTitleNorLegends", {{11, "FALSE"}, {8, "FALSE"}}, CENTER_TEXT, CENTER_TEXT}),
    CaseName());

// Columns 0 to 60 of the X axis, left of the curve (which starts at column 80) and away
// from the tick marks at columns 8, 32 and 56.
bool axisSolidAndThin(const Surface& chart) {
    for (int x = 0; x <= 60; ++x) {
        if (x == 8 || x == 32 || x == 56) continue;
        if (chart.at(x, 240) != 15 || chart.at(x, 239) != 0 || chart.at(x, 241) != 0) return false;
    }
    return true;
}

// Curve 1 dashed and thick.
const std::map<int, std::string> dashedThick = {{77, "3"}, {87, "TRUE"}};

TEST(ChartLineStyle, CurvesFirstLeaveTheirDashedThickLineToTheAxes) {
    std::map<int, std::string> changes = dashedThick;
    changes[98] = "FALSE";
    changes[5] = "1";  // a blue background, set only after the curves
    const Surface chart = drawnChart(changes);
    EXPECT_EQ(chart.background, 1);
    EXPECT_EQ(chart.at(80, 175), 1);  // the curve's first marker, under the new background
    int gaps = 0;
    int thick = 0;
    for (int x = 0; x <= 60; ++x) {
        if (x == 8 || x == 32 || x == 56) continue;
        if (chart.at(x, 240) != 15) ++gaps;
        if (chart.at(x, 239) == 15 && chart.at(x, 241) == 15) ++thick;
    }
    EXPECT_GT(gaps, 0);
    EXPECT_GT(thick, 0);
}

TEST(ChartLineStyle, AfterTheChartTheLineIsSolidAndThinAgain) {
    // Curves last: the first chart's axes are solid, its curve dashed and thick; the
    // second chart's axes, drawn after the reset that ended the first, are solid again,
    // and so is the help key box drawn in between.
    ScopedTempDir dir;
    dir.writeFile("doc.tov", documentWith(dashedThick));
    const ScriptedRun run = runScripted(openAndDraw + "x" + enter + "x");
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GE(run.snapshots.size(), 4u);
    const std::size_t n = run.snapshots.size();
    const Surface& firstChart = run.snapshots[n - 4];
    const Surface& page = run.snapshots[n - 3];
    const Surface& secondChart = run.snapshots[n - 2];
    EXPECT_TRUE(axisSolidAndThin(firstChart));
    EXPECT_TRUE(axisSolidAndThin(secondChart));
    for (int x = 610; x <= 634; ++x) {
        EXPECT_EQ(page.at(x, 449), 10) << x;
        EXPECT_EQ(page.at(x, 448), 0) << x;
    }
}

// A formula that breaks rule 3, typed on the curve page of a new document, then the
// chart asked for: the message stands alone on the blank screen, in black on red.
TEST(FormulaMessageOnThePage, ShowsTheMessageAloneAndReturnsToVytvorit) {
    ScopedTempDir dir;
    const std::string toCurvePage = "x" + enter + repeat(right, 3) + enter + end + enter;
    const std::string funkce = repeat(down, 3) + right + enter + "+x" + enter;
    const std::string backToDocumentPage = home + enter + enter;
    const ScriptedRun run =
        runScripted(toCurvePage + funkce + backToDocumentPage + repeat(right, 5) + enter + "x");
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GE(run.snapshots.size(), 2u);
    const Surface& shown = run.snapshots[run.snapshots.size() - 2];

    // Drawn here by hand from the message's description: the bars around the text's
    // half width w = 4 * 23, the text in black, the formula red over light red.
    const std::string message = "Chybne zadani 1. vzorce";
    const int w = 4 * static_cast<int>(message.size());
    cleardevice();
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setfillstyle(1, 12);
    bar(320 - w - 3, 233, 320 + w + 3, 247);
    setfillstyle(1, 4);
    bar(320 - w, 235, 320 + w, 245);
    setcolor(0);
    outtextxy(320, 240, message);
    setcolor(12);
    outtextxy(320, 260, "+x");
    setcolor(4);
    outtextxy(319, 259, "+x");
    const Surface expected = screenSurface();
    // The text is black on the red bar.
    ASSERT_EQ(expected.at(225, 240), 12);
    ASSERT_EQ(expected.at(228, 235), 4);

    EXPECT_EQ(shown.background, 0);
    int differences = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (shown.at(x, y) != expected.at(x, y) && ++differences <= 10)
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << int{shown.at(x, y)}
                              << ", expected " << int{expected.at(x, y)};
    EXPECT_EQ(differences, 0);
    // Back on the document page with "Vytvorit" highlighted.
    EXPECT_EQ(run.snapshots.back().at(32 + 96 * 5, 32), 12);
}

}  // namespace
