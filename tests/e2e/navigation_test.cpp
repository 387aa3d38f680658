// Moving through the pages as a user does: the highlight's edges and the ways back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/menu_state.h"
#include "support/case_name.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

// Plays scripts of key presses through the whole program and checks where they leave the global
// menu. Each page constant is a script from program start to that page, so a case only appends the
// keys it is about. The table of cases checks page and highlighted slot; the back navigation tests
// also look at pixels of the last snapshot, because the redraw must agree with the menu.
std::string times(int n, const std::string& key) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key;
    return keys;
}

using namespace scriptKey;
// These strings are built from one another in order of definition, so each must stay below the one
// it extends.
const std::string startPage = "x";
const std::string documentPage = startPage + "\r";
// Pages open with slot 0 highlighted: four Rights reach slot 4, and Enter opens it.
const std::string axisPage = documentPage + times(4, right) + "\r";
const std::string layoutPage = documentPage + times(3, right) + "\r";
// End goes to the layout page's last slot, 23, whose Enter opens the curve page.
const std::string curvePage = layoutPage + end + "\r";

struct NavigationCase {
    const char* name;
    std::string keys;
    MenuPage page;
    int selected;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

class PageNavigationTest : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(PageNavigationTest, LeavesTheHighlightWhereTheTableSays) {
    const NavigationCase& c = GetParam();
    ScopedTempDir dir;
    const ScriptedRun run = runScripted(c.keys);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, c.page);
    EXPECT_EQ(menu.selected, c.selected);
}

// Icons stand in rows of six, and a move to a slot that does not exist is dropped. On the axis
// page Down from 4 gives 10, the last slot, while from 5 it would give 11 and stays.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageNavigationTest,
    ::testing::Values(
        NavigationCase{"StartUpDownStay", startPage + right + up + down, MenuPage::StartPage, 1},
        NavigationCase{"StartPgUpTwoForward", startPage + pageUp, MenuPage::StartPage, 2},
        NavigationCase{"StartPgUpFromOneStays", startPage + right + pageUp, MenuPage::StartPage, 1},
        NavigationCase{"StartPgDnTwoBack", startPage + end + pageDown, MenuPage::StartPage, 0},
        NavigationCase{"StartPgDnFromOneStays", startPage + right + pageDown, MenuPage::StartPage,
                       1},
        NavigationCase{"AxisDownFromFourToTen", axisPage + times(4, right) + down,
                       MenuPage::AxisPage, 10},
        NavigationCase{"AxisDownFromFiveStays", axisPage + times(5, right) + down,
                       MenuPage::AxisPage, 5},
        NavigationCase{"CurveDownFromSixteen", curvePage + times(16, right) + down,
                       MenuPage::CurvePage, 22},
        NavigationCase{"CurveDownFromSeventeenStays", curvePage + times(17, right) + down,
                       MenuPage::CurvePage, 17},
        NavigationCase{"LeftFromSixToFive", layoutPage + down + left, MenuPage::LayoutPage, 5},
        NavigationCase{"RightFromFiveToSix", layoutPage + times(5, right) + right,
                       MenuPage::LayoutPage, 6},
        NavigationCase{"EndThenRightStaysLast", layoutPage + end + right, MenuPage::LayoutPage, 23},
        NavigationCase{"HomeFromLast", layoutPage + end + home, MenuPage::LayoutPage, 0},
        NavigationCase{"UpFromLastRow", layoutPage + end + up, MenuPage::LayoutPage, 17},
        NavigationCase{"CapitalPIsDown", layoutPage + "P", MenuPage::LayoutPage, 6},
        NavigationCase{"CapitalMIsRight", documentPage + "MM", MenuPage::DocumentPage, 2},
        NavigationCase{"SmallLettersDoNothing", documentPage + "mp", MenuPage::DocumentPage, 0}),
    CaseName());

// Samples the left, right and top edges away from the corners. Slot 5 starts at x = 32 + 96 * 5 =
// 512, so its right edge is at 576. Colour 12 marks the highlighted icon, 9 the others.
bool framed(const Surface& s, int slot, int colour) {
    const int x = 32 + 96 * (slot % 6), y = 32 + 96 * (slot / 6);
    return s.at(x, y + 30) == colour && s.at(x + 64, y + 30) == colour && s.at(x + 30, y) == colour;
}

TEST(BackNavigationTest, ZpetReturnsToTheParentWithItsZpetHighlighted) {
    ScopedTempDir dir;
    const std::string colourPage = documentPage + right + right + "\r";
    const ScriptedRun inDocument = runScripted(colourPage + right + left + "\r");
    ASSERT_TRUE(inDocument.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(menu.selected, 0);
    const Surface& documentScreen = inDocument.snapshots.back();
    EXPECT_TRUE(framed(documentScreen, 0, 12));
    for (int slot = 1; slot < 6; ++slot) EXPECT_TRUE(framed(documentScreen, slot, 9)) << slot;
    EXPECT_FALSE(framed(documentScreen, 6, 9));  // the colour page's seventh icon is gone

    // The first Enter lands on the document page's own "Zpet", so the second needs no arrow key.
    const ScriptedRun atStart = runScripted(colourPage + "\r\r");
    ASSERT_TRUE(atStart.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.selected, 0);
    const Surface& startScreen = atStart.snapshots.back();
    EXPECT_TRUE(framed(startScreen, 0, 12));
    EXPECT_TRUE(framed(startScreen, 2, 9));
    // Slot 3 would start at x = 32 + 96 * 3 = 320; this is a point on its top edge.
    EXPECT_EQ(startScreen.at(320 + 30, 32), 0);  // no fourth icon
}

TEST(BackNavigationTest, AfterTheChartVytvoritIsStillHighlighted) {
    ScopedTempDir dir;
    // End highlights slot 5, Enter draws the chart, and "x" ends it.
    const ScriptedRun run = runScripted(documentPage + end + "\r" + "x");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(menu.selected, 5);
    EXPECT_TRUE(framed(run.snapshots.back(), 5, 12));
    EXPECT_TRUE(framed(run.snapshots.back(), 0, 9));
}

}  // namespace
