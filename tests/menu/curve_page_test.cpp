/*
 * Drives the curve page with scripted keys and then checks the global document. A test builds a
 * ScriptedScreen whose keys walk to a slot with toSlot and act there, and runs the page through
 * runCurvePageOn. Starting values are set after the screen is built and before the page runs.
 * Parameterised tables cover the cycling fields and the stepped numbers; the remaining tests cover
 * Standard, the formula field and leaving the page, among others.
 */
#include "menu/curve_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "entry/text_field_editor.h"
#include "platform/graphics/keyboard.h"
#include "support/case_name.h"
#include "support/entry_screen.h"
#include "support/key_script.h"

namespace {

using namespace scriptKey;

// The page stays open until the keys run out, so returnsBeforeScriptEnds has to be false here; a
// true result would mean that some key left the page early. The second check catches keys that
// were not read.
void runCurvePageOn(ScriptedScreen& screen) {
    menu.selected = 23;
    menu.lastKey = keyEnter;
    EXPECT_FALSE(returnsBeforeScriptEnds([] { runCurvePage(); }));
    EXPECT_TRUE(screen.allKeysUsed());
}

CurveSettings& curve(int i) { return document.curves[static_cast<std::size_t>(i)]; }

TEST(CurvePageTest, AktualniCyclesThroughTheCurvesInUse) {
    for (int presses = 1; presses <= 4; ++presses) {
        ScriptedScreen screen(toSlot(16) + repeat(enter, presses));
        document.curveCount = 3;
        runCurvePageOn(screen);
        EXPECT_EQ(document.currentCurve, presses % 3 + 1) << presses;
    }
}

TEST(CurvePageTest, AdjustersWorkOnTheCurrentCurve) {
    // Enter on slot 16 makes curve 2 current, and * then adds 30 to its X+ value, from 10 to 40.
    // Curve 1 keeps its 10.
    ScriptedScreen screen(toSlot(16) + enter + up + right + "*");
    document.curveCount = 2;
    runCurvePageOn(screen);
    EXPECT_EQ(document.currentCurve, 2);
    EXPECT_EQ(curve(2).intervalXPlus, 40);
    EXPECT_EQ(curve(1).intervalXPlus, 10);
}

// Lowering the curve count below the current curve brings the current curve down before
// the page is painted again.
TEST(CurvePageTest, MaxGrafuWrapsAndLowersTheCurrentCurve) {
    // One more than 10 starts again at 1, so curve 7 is no longer in use.
    ScriptedScreen screen(toSlot(17) + enter);
    document.curveCount = 10;
    document.currentCurve = 7;
    runCurvePageOn(screen);
    EXPECT_EQ(document.curveCount, 1);
    EXPECT_EQ(document.currentCurve, 1);
}

TEST(CurvePageTest, MaxGrafuCountsUpToTen) {
    ScriptedScreen screen(toSlot(17) + repeat(enter, 9));
    runCurvePageOn(screen);
    EXPECT_EQ(document.curveCount, 10);
    EXPECT_EQ(document.currentCurve, 1);
}

// A curve count that no page gives (0, or above 10, from a file) must still leave a curve
// of the ten to edit.
TEST(CurvePageTest, CurrentCurveStaysAmongTheTenCurves) {
    {
        ScriptedScreen screen(toSlot(16) + enter + enter);
        document.curveCount = 0;
        runCurvePageOn(screen);
        EXPECT_EQ(document.currentCurve, 1);
    }
    {
        ScriptedScreen screen(toSlot(16) + repeat(enter, 10));
        document.curveCount = 15;
        document.currentCurve = 1;
        runCurvePageOn(screen);
        EXPECT_EQ(document.currentCurve, 1);  // 1..10 and round again
    }
    {
        // A count that wraps through 0 in its 8 bits still leaves curve 1 shown.
        ScriptedScreen screen(toSlot(17) + enter);
        document.curveCount = 255;
        document.currentCurve = 7;
        runCurvePageOn(screen);
        EXPECT_EQ(document.curveCount, 0);
        EXPECT_EQ(document.currentCurve, 1);
    }
}

struct CycleCase {
    const char* name;
    int slot;
    std::uint8_t start, expected;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class CurveCycleTest : public testing::TestWithParam<CycleCase> {};

// Returns a reference so that the test can set the start and read the result through the same
// choice; slot 17 and other numbers give curveCount.
std::uint8_t& cycledField(int slot) {
    switch (slot) {
        case 3: return curve(1).markerKind;
        case 6: return curve(1).lineStyle;
        case 14: return curve(1).lineColour;
        default: return document.curveCount;
    }
}

// Enter adds 1 and only the value just past the cycle starts it over; a value a file
// brought from outside the cycle counts on in its 8 bits.
TEST_P(CurveCycleTest, AddsOneAndWrapsOnlyAtTheEnd) {
    const CycleCase& c = GetParam();
    ScriptedScreen screen(toSlot(c.slot) + enter);
    cycledField(c.slot) = c.start;
    runCurvePageOn(screen);
    EXPECT_EQ(cycledField(c.slot), c.expected) << c.name;
    EXPECT_GE(document.currentCurve, 1);
    EXPECT_LE(document.currentCurve, 10);
}

// Znaceni runs from 0 to 2, Typ cary from 0 to 3, and Barva cary and Max grafu start at 1. Only
// the value after the last one is reset: 2 + 1 gives 0 for Znaceni, but 7 gives 8, and 255 becomes
// 0 by overflow. For the colour that 0 lies outside its cycle of 1 to 15.
INSTANTIATE_TEST_SUITE_P(
    Cycles, CurveCycleTest,
    testing::Values(CycleCase{"Znaceni in range", 3, 1, 2}, CycleCase{"Znaceni 2", 3, 2, 0},
                    CycleCase{"Znaceni 7", 3, 7, 8}, CycleCase{"Znaceni 255", 3, 255, 0},
                    CycleCase{"Typ cary 3", 6, 3, 0}, CycleCase{"Typ cary 4", 6, 4, 5},
                    CycleCase{"Typ cary 9", 6, 9, 10}, CycleCase{"Barva cary 15", 14, 15, 1},
                    CycleCase{"Barva cary 16", 14, 16, 17}, CycleCase{"Barva cary 255", 14, 255, 0},
                    CycleCase{"Max grafu 10", 17, 10, 1}, CycleCase{"Max grafu 11", 17, 11, 12},
                    CycleCase{"Max grafu 200", 17, 200, 201}, CycleCase{"Max grafu 0", 17, 0, 1}),
    CaseName());

TEST(CurvePageTest, BarvaCaryCyclesOneToFifteen) {
    struct Case {
        std::uint8_t start, expected;
    };
    for (const Case c : {Case{15, 1}, Case{0, 1}, Case{1, 2}, Case{14, 15}}) {
        ScriptedScreen screen(toSlot(14) + enter);
        curve(1).lineColour = c.start;
        runCurvePageOn(screen);
        EXPECT_EQ(curve(1).lineColour, c.expected) << int{c.start};
    }
}

TEST(CurvePageTest, CyclesAndTogglesOnEnter) {
    // Visits slots 1, 2, 3, 5, 6, 7 and 9. The double steps to the right pass over slots 4 and 8,
    // which hold numbers set with the step keys.
    ScriptedScreen screen(toSlot(1) + enter + right + enter + right + enter + repeat(right, 2) +
                          enter + right + enter + right + enter + repeat(right, 2) + enter);
    // Both start at the end of their cycles, so one Enter takes them to 0.
    curve(1).markerKind = 2;
    curve(1).lineStyle = 3;
    runCurvePageOn(screen);
    EXPECT_EQ(document.plotAsPoints, 1);
    EXPECT_EQ(curve(1).startAtOrigin, 1);
    EXPECT_EQ(curve(1).markerKind, 0);
    EXPECT_EQ(curve(1).fillMarker, 0);
    EXPECT_EQ(curve(1).lineStyle, 0);
    EXPECT_EQ(curve(1).thickLine, 1);
    EXPECT_EQ(document.curvesAfterAxes, 0);
}

TEST(CurvePageTest, VstupDatToggles) {
    ScriptedScreen screen(toSlot(21) + enter);
    runCurvePageOn(screen);
    EXPECT_EQ(curve(1).tableInput, 1);
}

struct IntervalCase {
    const char* name;
    int slot;
    std::int32_t CurveSettings::*field;
    std::int32_t start;
    std::string keys;
    std::int32_t expected;
};

class CurveIntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(CurveIntervalTest, Steps) {
    const IntervalCase& c = GetParam();
    ScriptedScreen screen(toSlot(c.slot) + c.keys);
    curve(1).*c.field = c.start;
    runCurvePageOn(screen);
    EXPECT_EQ(curve(1).*c.field, c.expected) << c.name;
}

// [ and ] step by 100, the comma and the dot by 1000, and F2 and F4 act as comma and dot. A step
// past a limit stops on it: -99500 - 1000 gives -100000. The limits are -100000 and 100000 for the
// intervals and 1 and 10000 for Pomer. X- and X+ are not held apart: three dots take X- from -10
// to 2990.
INSTANTIATE_TEST_SUITE_P(
    Intervals, CurveIntervalTest,
    testing::Values(
        IntervalCase{"comma less than 1000 above the lower end", 10, &CurveSettings::intervalXMinus,
                     -99500, ",", -100000},
        IntervalCase{"F2 as comma", 10, &CurveSettings::intervalXMinus, -99500, f2, -100000},
        IntervalCase{"close bracket less than 100 below the top", 11, &CurveSettings::intervalXPlus,
                     99950, "]", 100000},
        IntervalCase{"F4 as dot", 11, &CurveSettings::intervalXPlus, 10, f4, 1010},
        IntervalCase{"open bracket", 12, &CurveSettings::intervalYMinus, -10, "[", -110},
        IntervalCase{"X- may pass X+", 10, &CurveSettings::intervalXMinus, -10, "...", 2990},
        IntervalCase{"Y+ steps", 13, &CurveSettings::intervalYPlus, 10, "*+-/", 10},
        IntervalCase{"Pomer down to 1", 18, &CurveSettings::scaleRatio, 1, "-/,[", 1},
        IntervalCase{"Pomer up to 10000", 18, &CurveSettings::scaleRatio, 9500, "..", 10000}),
    CaseName());

TEST(CurvePageTest, PresnostBounds) {
    {
        ScriptedScreen screen(toSlot(8) + "-/");
        document.precision = 1;
        runCurvePageOn(screen);
        EXPECT_EQ(document.precision, 1);
    }
    {
        ScriptedScreen screen(toSlot(8) + "*");
        // 54990 + 30 would pass the upper limit of 55000.
        document.precision = 54990;
        runCurvePageOn(screen);
        EXPECT_EQ(document.precision, 55000);
    }
}

TEST(CurvePageTest, MarkerSizeBounds) {
    // Four steps of 30 already pass 100, and ] adds nothing more.
    ScriptedScreen screen(toSlot(4) + repeat("*", 4) + "]");
    runCurvePageOn(screen);
    EXPECT_EQ(curve(1).markerSize, 100);
}

// Standard sets the curves back but leaves curveCount, readingX and the table points other than
// point i of curve i as they were.
TEST(CurvePageTest, StandardResetsEveryCurveAndClearsPointIOfCurveI) {
    ScriptedScreen screen(toSlot(15) + enter);
    document.plotAsPoints = 1;
    document.precision = 999;
    document.curvesAfterAxes = 0;
    for (int i = 1; i <= 10; ++i) {
        curve(i).lineColour = 15;
        curve(i).formula.assign("SIN(x)");
        curve(i).thickLine = 1;
        curve(i).readingX = 2.5f;
        for (std::size_t j = 1; j <= 10; ++j)
            curve(i).table.tableX[j] = curve(i).table.tableY[j] = 7.0f;
    }
    document.curveCount = 4;
    runCurvePageOn(screen);
    EXPECT_EQ(document.plotAsPoints, 0);
    EXPECT_EQ(document.precision, 50);
    EXPECT_EQ(document.curvesAfterAxes, 1);
    EXPECT_EQ(document.curveCount, 4);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(curve(i).lineColour, i);
        EXPECT_EQ(curve(i).formula.str(), "x");
        EXPECT_EQ(curve(i).thickLine, 0);
        EXPECT_EQ(curve(i).readingX, 2.5f);
        for (std::size_t j = 1; j <= 10; ++j) {
            const float expected = static_cast<int>(j) == i ? 0.0f : 7.0f;
            EXPECT_EQ(curve(i).table.tableX[j], expected) << i << "," << j;
            EXPECT_EQ(curve(i).table.tableY[j], expected) << i << "," << j;
        }
    }
}

// The formula accepts only formula characters, and free text is back afterwards.
TEST(CurvePageTest, FunkceEditsInFormulaMode) {
    // s and n are dropped from what is typed and i stays, since it is a formula character; the
    // typed text replaces the old x.
    ScriptedScreen screen(toSlot(19) + enter + "sin(x)+2" + enter);
    runCurvePageOn(screen);
    EXPECT_EQ(curve(1).formula.str(), "i(x)+2");
    EXPECT_TRUE(freeTextInput);
}

// The flag for free text must be restored on this way out as well.
TEST(CurvePageTest, FunkceEscKeepsTheFormula) {
    ScriptedScreen screen(toSlot(19) + enter + "COS" + escape);
    runCurvePageOn(screen);
    EXPECT_EQ(curve(1).formula.str(), "x");
    EXPECT_TRUE(freeTextInput);
}

TEST(CurvePageTest, ZpetLeaves) {
    // Right and left cancel out, so Enter falls on the slot where the page opens and leaves it.
    // runCurvePageOn does not fit, because it expects the page to be still open.
    ScriptedScreen screen(right + left + enter);
    menu.selected = 23;
    menu.lastKey = keyEnter;
    EXPECT_TRUE(returnsBeforeScriptEnds([] { runCurvePage(); }));
    EXPECT_EQ(menu.selected, 0);
    EXPECT_EQ(UpCase(menu.lastKey), keyEnter);
}

}  // namespace
