#include "menu/layout_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "menu/menu_engine.h"
#include "support/case_name.h"
#include "support/entry_screen.h"
#include "support/key_script.h"

namespace {

using namespace scriptKey;

// Opens the layout page as the document page's "Data" icon does and runs it on the keys
// until they are used up.
void runLayoutPageOn(ScriptedScreen& screen) {
    menu.selected = 3;
    menu.lastKey = keyEnter;
    EXPECT_FALSE(returnsBeforeScriptEnds([] { runLayoutPage(); }));
    EXPECT_TRUE(screen.allKeysUsed());
}

struct SpacingCase {
    const char* name;
    int slot;
    std::uint16_t DocumentState::*field;
    std::uint16_t expectedTop;
};

class LayoutSpacingTest : public testing::TestWithParam<SpacingCase> {};

// With the axes at their defaults (Y axis at column 320, X axis at row 240) the spacings
// go up to the room between the axis and the screen edge, and down to 2.
TEST_P(LayoutSpacingTest, BoundedByTheAxisPosition) {
    const SpacingCase& c = GetParam();
    {
        ScriptedScreen screen(toSlot(c.slot) + repeat("*", 12) + "+");
        runLayoutPageOn(screen);
        EXPECT_EQ(document.*c.field, c.expectedTop);
    }
    {
        ScriptedScreen screen(toSlot(c.slot) + "//-");
        runLayoutPageOn(screen);
        EXPECT_EQ(document.*c.field, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, LayoutSpacingTest,
    testing::Values(SpacingCase{"XPlus", 1, &DocumentState::xPlusSpacing, 319},
                    SpacingCase{"XMinus", 2, &DocumentState::xMinusSpacing, 320},
                    SpacingCase{"YPlus", 3, &DocumentState::yPlusSpacing, 240},
                    SpacingCase{"YMinus", 4, &DocumentState::yMinusSpacing, 239}),
    CaseName());

struct TickCase {
    const char* name;
    std::uint16_t spacing;
    std::uint16_t expectedTop;
};

class LayoutTickTest : public testing::TestWithParam<TickCase> {};

// R(spacing / 2) with an exact half going to the even neighbour: 12.5 gives 12, 13.5 14.
TEST_P(LayoutTickTest, BoundedByHalfTheSpacing) {
    const TickCase& c = GetParam();
    struct Slot {
        int slot;
        std::uint16_t DocumentState::*spacing;
        std::uint16_t DocumentState::*ticks;
    };
    for (const Slot s : {Slot{18, &DocumentState::xPlusSpacing, &DocumentState::xPlusTicks},
                         Slot{19, &DocumentState::xMinusSpacing, &DocumentState::xMinusTicks},
                         Slot{20, &DocumentState::yPlusSpacing, &DocumentState::yPlusTicks},
                         Slot{21, &DocumentState::yMinusSpacing, &DocumentState::yMinusTicks}}) {
        ScriptedScreen screen(toSlot(s.slot) + "*+");
        document.*s.spacing = c.spacing;
        runLayoutPageOn(screen);
        EXPECT_EQ(document.*s.ticks, c.expectedTop)
            << "slot " << s.slot << " spacing " << c.spacing;
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, LayoutTickTest,
                         testing::Values(TickCase{"Spacing24", 24, 12},
                                         TickCase{"Spacing25HalfToEvenDown", 25, 12},
                                         TickCase{"Spacing27HalfToEvenUp", 27, 14},
                                         TickCase{"Spacing29HalfToEvenDown", 29, 14},
                                         TickCase{"Spacing3HalfToEvenUp", 3, 2}),
                         CaseName());

TEST(LayoutPageTest, StepsGoFromOneToHundred) {
    struct Case {
        int slot;
        std::uint16_t DocumentState::*field;
    };
    for (const Case c : {Case{5, &DocumentState::xPlusStep}, Case{6, &DocumentState::xMinusStep},
                         Case{7, &DocumentState::yPlusStep}, Case{8, &DocumentState::yMinusStep}}) {
        {
            ScriptedScreen screen(toSlot(c.slot) + "*");
            document.*c.field = 80;
            runLayoutPageOn(screen);
            EXPECT_EQ(document.*c.field, 100) << c.slot;
        }
        {
            ScriptedScreen screen(toSlot(c.slot) + "/");
            document.*c.field = 20;
            runLayoutPageOn(screen);
            EXPECT_EQ(document.*c.field, 1) << c.slot;
        }
    }
}

TEST(LayoutPageTest, TitleAlignmentCyclesInThreePresses) {
    for (int presses = 1; presses <= 3; ++presses) {
        ScriptedScreen screen(toSlot(11) + repeat(enter, presses));
        runLayoutPageOn(screen);
        EXPECT_EQ(document.titleAlign, presses % 3) << presses;
    }
}

// The alignment adds 1 and only 3 starts over; a value a file brought counts on.
TEST(LayoutPageTest, TitleAlignmentFromAFileCountsOn) {
    struct Case {
        std::uint8_t start, expected;
    };
    for (const Case c : {Case{5, 6}, Case{3, 4}, Case{2, 0}, Case{255, 0}}) {
        ScriptedScreen screen(toSlot(11) + enter);
        document.titleAlign = c.start;
        runLayoutPageOn(screen);
        EXPECT_EQ(document.titleAlign, c.expected) << int{c.start};
    }
}

TEST(LayoutPageTest, TogglesOnEnter) {
    ScriptedScreen screen(toSlot(9) + enter + right + enter + repeat(right, 3) + enter);
    runLayoutPageOn(screen);
    EXPECT_EQ(document.xMinusNegative, 0);
    EXPECT_EQ(document.yMinusNegative, 0);
    EXPECT_EQ(document.yLegendHorizontal, 0);
}

// With the Y axis at column 0 "Sirka X-" has no room: its bounds cross (2 and 0) and any
// key, an arrow too, sets the spacing to 1.
TEST(LayoutPageTest, CrossedBoundsGiveOneAtAnyKey) {
    ScriptedScreen screen(right + right);
    document.yAxisX = 0;
    runLayoutPageOn(screen);
    EXPECT_EQ(document.xMinusSpacing, 1);
    EXPECT_EQ(document.xPlusSpacing, 24);  // 639 leaves room: the arrow changed nothing
}

// An axis that a file put off the screen: the room between it and the edge goes to the
// adjuster as its 16-bit unsigned upper bound, so a negative room is a large bound (-5 is
// 65531), the bounds do not cross, and only the step keys change a spacing.
struct OffScreenCase {
    const char* name;
    std::int16_t yAxisX, xAxisY;
    int slot;
    std::uint16_t DocumentState::*field;
    std::uint16_t start;
    std::string keys;
    std::uint16_t expected;
};

void PrintTo(const OffScreenCase& c, std::ostream* os) { *os << c.name; }

class LayoutOffScreenAxisTest : public testing::TestWithParam<OffScreenCase> {};

TEST_P(LayoutOffScreenAxisTest, BoundsInSixteenBits) {
    const OffScreenCase& c = GetParam();
    ScriptedScreen screen(toSlot(c.slot) + c.keys);
    document.yAxisX = c.yAxisX;
    document.xAxisY = c.xAxisY;
    document.*c.field = c.start;
    runLayoutPageOn(screen);
    EXPECT_EQ(document.*c.field, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    OffScreen, LayoutOffScreenAxisTest,
    testing::Values(OffScreenCase{"X- passed over, axis at -5", -5, 240, 2,
                                  &DocumentState::xMinusSpacing, 24, right + left, 24},
                    OffScreenCase{"X- plus, axis at -5", -5, 240, 2, &DocumentState::xMinusSpacing,
                                  24, "+", 25},
                    OffScreenCase{"X- star up to 65531", -5, 240, 2, &DocumentState::xMinusSpacing,
                                  65520, "*", 65531},
                    OffScreenCase{"X+ axis at 700: bound 65475", 700, 240, 1,
                                  &DocumentState::xPlusSpacing, 65470, "*" + right, 65475},
                    OffScreenCase{"X+ axis at -32768: bound 33407", -32768, 240, 1,
                                  &DocumentState::xPlusSpacing, 33400, "**", 33407},
                    OffScreenCase{"Y+ axis at -5", 320, -5, 3, &DocumentState::yPlusSpacing, 24,
                                  up + down, 24},
                    OffScreenCase{"Y- axis at row 600: bound 65415", 320, 600, 4,
                                  &DocumentState::yMinusSpacing, 65400, "*" + left, 65415},
                    OffScreenCase{"X+ axis at 639: bounds cross", 639, 240, 1,
                                  &DocumentState::xPlusSpacing, 24, left, 1},
                    OffScreenCase{"X- axis at 1: bounds cross", 1, 240, 2,
                                  &DocumentState::xMinusSpacing, 24, left, 2}),
    CaseName());

// Walking over all four spacings with both axes off the screen changes none of them.
TEST(LayoutPageTest, PassingOverSpacingsWithAxesOffScreenChangesNothing) {
    ScriptedScreen screen(repeat(right, 5) + repeat(left, 5));
    document.yAxisX = -5;
    document.xAxisY = 600;
    runLayoutPageOn(screen);
    EXPECT_EQ(document.xPlusSpacing, 24);
    EXPECT_EQ(document.xMinusSpacing, 24);
    EXPECT_EQ(document.yPlusSpacing, 24);
    EXPECT_EQ(document.yMinusSpacing, 24);
}

// A spacing left above its bound by a later axis move is cut only by "+" or "*".
TEST(LayoutPageTest, SpacingAboveItsBoundIsCutOnlyUpwards) {
    {
        ScriptedScreen screen(toSlot(1) + "-");
        document.xPlusSpacing = 300;
        document.yAxisX = 600;
        runLayoutPageOn(screen);
        EXPECT_EQ(document.xPlusSpacing, 299);
    }
    {
        ScriptedScreen screen(toSlot(1) + "+");
        document.xPlusSpacing = 300;
        document.yAxisX = 600;
        runLayoutPageOn(screen);
        EXPECT_EQ(document.xPlusSpacing, 39);
    }
}

TEST(LayoutPageTest, TextsAreEditedWithAnyCharacter) {
    struct Case {
        int slot;
        Text40 DocumentState::*field;
    };
    for (const Case c :
         {Case{12, &DocumentState::chartTitle}, Case{14, &DocumentState::legendXPlus},
          Case{15, &DocumentState::legendXMinus}, Case{16, &DocumentState::legendYPlus},
          Case{17, &DocumentState::legendYMinus}}) {
        ScriptedScreen screen(toSlot(c.slot) + enter + "sin [A]" + enter);
        runLayoutPageOn(screen);
        EXPECT_EQ((document.*c.field).str(), "sin [A]") << c.slot;
    }
}

TEST(LayoutPageTest, StandardRestoresTheLayoutDefaults) {
    ScriptedScreen screen(toSlot(22) + enter);
    document.chartTitle.assign("Graf");
    document.legendXPlus.assign("a");
    document.legendXMinus.assign("b");
    document.legendYPlus.assign("c");
    document.legendYMinus.assign("d");
    document.xPlusSpacing = 50;
    document.yMinusStep = 9;
    document.xMinusNegative = 0;
    document.titleAlign = 2;
    document.yLegendHorizontal = 0;
    document.yPlusTicks = 5;
    document.xAxisY = 100;  // not a layout setting
    runLayoutPageOn(screen);
    DocumentState expected = document;
    resetLayoutDefaults();
    EXPECT_EQ(document, expected);
    EXPECT_TRUE(document.chartTitle.empty());
    EXPECT_TRUE(document.legendYMinus.empty());
    EXPECT_EQ(document.xPlusSpacing, 24);
    EXPECT_EQ(document.xAxisY, 100);
}

TEST(LayoutPageTest, ZpetLeavesAndDataOpensTheCurvePage) {
    {
        ScriptedScreen screen(enter);
        menu.selected = 3;
        menu.lastKey = keyEnter;
        EXPECT_TRUE(returnsBeforeScriptEnds([] { runLayoutPage(); }));
        EXPECT_EQ(menu.selected, 0);
    }
    {
        ScriptedScreen screen(end + enter);
        menu.selected = 3;
        menu.lastKey = keyEnter;
        EXPECT_FALSE(returnsBeforeScriptEnds([] { runLayoutPage(); }));
        EXPECT_EQ(menu.page, MenuPage::CurvePage);
        EXPECT_EQ(menu.selected, 0);
    }
}

TEST(LayoutPageTest, OpensOnlyOnItsSlotWithEnter) {
    ScriptedScreen screen("");
    menu.selected = 2;
    menu.lastKey = keyEnter;
    EXPECT_TRUE(returnsBeforeScriptEnds([] { runLayoutPage(); }));
    menu.selected = 3;
    menu.lastKey = 'a';
    EXPECT_TRUE(returnsBeforeScriptEnds([] { runLayoutPage(); }));
}

// Painting every pass gives the screens that putting back kept passes gives, at every
// key wait: the highlight moved back and forth, a value changed and changed back.
TEST(LayoutPagePassesTest, PaintingEveryPassShowsTheSameScreens) {
    const std::string keys = toSlot(1) + "**//" + right + left + right + left + "*/" + right;
    std::vector<std::vector<Surface>> shots;
    for (const bool kept : {true, false}) {
        keepIconPagePasses(kept ? defaultIconPagePasses : 0);
        ScriptedScreen screen(keys);
        runLayoutPageOn(screen);
        shots.push_back(screen.backend().snapshots());
    }
    keepIconPagePasses(defaultIconPagePasses);
    ASSERT_EQ(shots[0].size(), shots[1].size());
    for (std::size_t i = 0; i < shots[0].size(); ++i)
        EXPECT_TRUE(shots[0][i].pixels == shots[1][i].pixels) << "key wait " << i;
}

}  // namespace
