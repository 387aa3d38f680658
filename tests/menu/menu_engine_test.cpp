/*
 * Checks how a key code moves the highlight between menu slots and how a help record's key is
 * built from page and slot. Both work on the global menu, so each test resets it first and sets
 * just the fields it needs. The table cases put the code straight into lastKey; the two-part test
 * leaves zero there, which makes the engine fetch the second code from the active backend.
 */
#include "menu/menu_engine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/menu_state.h"
#include "menu/help.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "support/case_name.h"

namespace {

struct NavigationCase {
    const char* name;
    int iconCount;
    // Slots count from 0 in rows of six, so Up from slot 7 gives 7 - 6 = 1.
    int selected;
    unsigned char key;  // as it stands in lastKey after a one-code read
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NavigationCase; failures then show the case name.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

class NavigationTest : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(NavigationTest, MovesTheHighlightByTheTable) {
    const NavigationCase& c = GetParam();
    menu = {};
    menu.iconCount = static_cast<std::uint8_t>(c.iconCount);
    menu.selected = static_cast<std::uint8_t>(c.selected);
    menu.lastKey = c.key;
    applyNavigationKey();
    EXPECT_EQ(menu.selected, c.expected);
    // A nonzero code must still be in lastKey after the move.
    EXPECT_EQ(menu.lastKey, c.key);
}

// A move that would leave the slots is dropped, not clamped: with 11 icons, Down takes 4 to 10,
// but 5 + 6 = 11 is past the end and stays at 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigationTest,
    ::testing::Values(NavigationCase{"HomeFromLast", 23, 22, 'G', 0},
                      NavigationCase{"UpFromSecondRow", 24, 7, 'H', 1},
                      NavigationCase{"UpFromSlotSixToSlotZero", 24, 6, 'H', 0},
                      NavigationCase{"UpOnFirstRowStays", 24, 5, 'H', 5},
                      NavigationCase{"StartPageUpStays", 3, 1, 'H', 1},
                      NavigationCase{"StartPageDownStays", 3, 1, 'P', 1},
                      NavigationCase{"PgUpGoesTwoForward", 3, 0, 'I', 2},
                      NavigationCase{"PgUpPastEndStays", 3, 1, 'I', 1},
                      NavigationCase{"PgDnGoesTwoBack", 3, 2, 'Q', 0},
                      NavigationCase{"PgDnBeforeSecondStays", 3, 1, 'Q', 1},
                      NavigationCase{"LeftWrapsToRowAbove", 24, 6, 'K', 5},
                      NavigationCase{"LeftAtFirstStays", 6, 0, 'K', 0},
                      NavigationCase{"RightWrapsToNextRow", 24, 5, 'M', 6},
                      NavigationCase{"RightAtLastStays", 9, 8, 'M', 8},
                      NavigationCase{"EndGoesToLast", 11, 0, 'O', 10},
                      NavigationCase{"AxisPageDownToShortRow", 11, 4, 'P', 10},
                      NavigationCase{"AxisPageDownPastShortRowStays", 11, 5, 'P', 5},
                      NavigationCase{"CurvePageDownToLast", 23, 16, 'P', 22},
                      NavigationCase{"CurvePageDownPastLastStays", 23, 17, 'P', 17},
                      NavigationCase{"EnterMovesNothing", 6, 3, 13, 3},
                      NavigationCase{"SmallLetterMovesNothing", 6, 3, 'p', 3},
                      NavigationCase{"HelpCodeMovesNothing", 6, 3, ';', 3}),
    CaseName());

// A key without a character: the engine reads its scan code as a second key.
TEST(NavigationTwoPartTest, ReadsTheScanCodeAfterAZero) {
    ScriptBackend backend("M");
    setActiveBackend(&backend);
    menu = {};
    menu.iconCount = 3;
    menu.lastKey = 0;
    applyNavigationKey();
    // The backend is local to this test, so it is unset before it goes out of scope.
    setActiveBackend(nullptr);
    EXPECT_EQ(menu.lastKey, 'M');
    EXPECT_EQ(menu.selected, 1);
    // The zero was preset, so only the scan code comes from the script.
    EXPECT_EQ(backend.keysUsed(), 1u);
}

TEST(HelpRecordKeyTest, PageDigitAndDecimalSlot) {
    menu = {};
    menu.page = MenuPage::StartPage;
    menu.selected = 2;
    EXPECT_EQ(helpRecordKey(), "[0,2]");
    menu.page = MenuPage::LayoutPage;
    menu.selected = 12;
    EXPECT_EQ(helpRecordKey(), "[4,12]");
    // The page is still LayoutPage here.
    menu.selected = 23;
    EXPECT_EQ(helpRecordKey(), "[4,23]");
    menu.page = MenuPage::CurvePage;
    menu.selected = 9;
    EXPECT_EQ(helpRecordKey(), "[5,9]");
}

}  // namespace
