#include "menu/layout_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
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

INSTANTIATE_TEST_SUITE_P(Spacings, LayoutSpacingTest,
                         testing::Values(SpacingCase{1, &DocumentState::xPlusSpacing, 319},
                                         SpacingCase{2, &DocumentState::xMinusSpacing, 320},
                                         SpacingCase{3, &DocumentState::yPlusSpacing, 240},
                                         SpacingCase{4, &DocumentState::yMinusSpacing, 239}));

struct TickCase {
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
                         testing::Values(TickCase{24, 12}, TickCase{25, 12}, TickCase{27, 14},
                                         TickCase{29, 14}, TickCase{3, 2}));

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

}  // namespace
