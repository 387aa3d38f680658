// The pages as a user meets them: what each icon does to the document.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "support/case_name.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

// Plays key scripts through the whole program and checks what they do to the global document. The
// tables append keys to a script that opens a page, so their Rights count from slot 0. Scripts
// through "Novy" start from the defaults; values that no key can produce are put in by saving a
// file, replacing lines by number and opening it again. A later run overwrites menu and document,
// so results are read straight after the run they belong to.
std::string times(int n, const std::string& key) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key;
    return keys;
}

// Slot 0 of the start page is "Novy", so scripts built on this begin with a default document.
const std::string documentPage = "x\r";
const std::string colourPage = documentPage + times(2, right) + "\r";
const std::string axisPage = documentPage + times(4, right) + "\r";

// axis, title, numbers, legends, background
using Colours = std::array<int, 5>;
const Colours defaultColours{15, 14, 8, 7, 0};

// The order must match defaultColours and the tables. Comparing the whole array also shows that
// the colours a case does not name were left alone.
Colours documentColours() {
    return {document.axisColour, document.titleColour, document.numberColour, document.labelColour,
            document.backgroundColour};
}

struct ColourCase {
    const char* name;
    std::string keys;  // on the colour page, from slot 0
    Colours expected;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourPageTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourPageTest, ChangesTheFiveColours) {
    const ColourCase& c = GetParam();
    ScopedTempDir dir;
    const ScriptedRun run = runScripted(colourPage + c.keys);
    ASSERT_TRUE(run.scriptEnded);
    // A script that strayed to another page would make the colour comparison meaningless, so the
    // test stops here.
    ASSERT_EQ(menu.page, MenuPage::ColourPage);
    EXPECT_EQ(documentColours(), c.expected);
}

// Enter on slots 1 to 5 adds 1 to that colour and goes from 15 back to 0. "Zamena" swaps axis and
// background. "Inverze" turns each colour c into 15 - c, so 14, 8 and 7 become 1, 7 and 8; doing
// it twice restores them. In InverzeAfterCycle the axis goes 15, 0, 15.
INSTANTIATE_TEST_SUITE_P(
    Icons, ColourPageTest,
    ::testing::Values(
        ColourCase{"NothingYet", "", defaultColours},
        ColourCase{"OsyFifteenToZero", right + "\r", {0, 14, 8, 7, 0}},
        ColourCase{"NadpisTwice", times(2, right) + "\r\r", {15, 0, 8, 7, 0}},
        ColourCase{"CislaOnce", times(3, right) + "\r", {15, 14, 9, 7, 0}},
        ColourCase{"PopisyOnce", times(4, right) + "\r", {15, 14, 8, 8, 0}},
        ColourCase{"PozadiFifteenTimes", times(5, right) + times(15, "\r"), {15, 14, 8, 7, 15}},
        ColourCase{"PozadiFromFifteenToZero", times(5, right) + times(16, "\r"), defaultColours},
        ColourCase{"Zamena", times(6, right) + "\r", {0, 14, 8, 7, 15}},
        ColourCase{"ZamenaTwice", times(6, right) + "\r\r", defaultColours},
        ColourCase{"Inverze", times(7, right) + "\r", {0, 1, 7, 8, 15}},
        ColourCase{"InverzeTwice", times(7, right) + "\r\r", defaultColours},
        ColourCase{"InverzeAfterCycle", right + "\r" + times(6, right) + "\r", {15, 1, 7, 8, 15}},
        ColourCase{"StandardAfterChanges", times(7, right) + "\r" + right + "\r", defaultColours},
        ColourCase{"OtherKeysDoNothing", right + "+*-/5 a", defaultColours}),
    CaseName());

struct PositionCase {
    const char* name;
    std::string keys;  // on the axis page, from slot 0
    // Screen row of the X axis; the keys hold it between 0 and 479.
    int xAxisY;
    // Screen column of the Y axis, between 0 and 639.
    int yAxisX;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class AxisPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(AxisPositionTest, MovesTheAxesWithinTheScreen) {
    const PositionCase& c = GetParam();
    ScopedTempDir dir;
    const ScriptedRun run = runScripted(axisPage + c.keys);
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_EQ(menu.page, MenuPage::AxisPage);
    EXPECT_EQ(document.xAxisY, c.xAxisY);
    EXPECT_EQ(document.yAxisX, c.yAxisX);
}

// Plus and minus move the highlighted axis by 1, star and slash by 30, starting from 240 and 320.
// Seven stars and twenty pluses give 240 + 210 + 20 = 470; one more star would give 500 and is cut
// to 479. "5" centres the highlighted axis alone, while "Standard" in slot 10 centres both.
INSTANTIATE_TEST_SUITE_P(
    Keys, AxisPositionTest,
    ::testing::Values(
        PositionCase{"PlusAndStarOnX", right + "+*", 271, 320},
        PositionCase{"StarFrom470Gives479", right + times(7, "*") + times(20, "+") + "*", 479, 320},
        PositionCase{"PlusAt479Stays", right + times(9, "*") + "+", 479, 320},
        PositionCase{"SlashFrom20GivesZero", right + times(7, "/") + times(10, "-") + "/", 0, 320},
        PositionCase{"MinusAtZeroStays", right + times(9, "/") + "-", 0, 320},
        PositionCase{"FiveCentresX", right + "**5", 240, 320},
        PositionCase{"StarFrom630OnYGives639",
                     times(2, right) + times(10, "*") + times(10, "+") + "*", 240, 639},
        PositionCase{"FiveCentresY", times(2, right) + "//5", 240, 320},
        PositionCase{"FiveOnXLeavesY", times(2, right) + "/" + left + "5", 240, 290},
        PositionCase{"EnterOnPoziceXChangesNothing", right + "\r", 240, 320},
        PositionCase{"KeysOnOtherSlotsChangeNothing", times(3, right) + "+*-/5", 240, 320},
        PositionCase{"StandardCentresBoth", right + "*" + right + "/" + times(8, right) + "\r", 240,
                     320}),
    CaseName());

// The pointer leads into the global document, so it reads the state after the latest run. Slots
// outside 3 to 9 have no switch and give null; callers dereference without a check and must stay
// in that range.
Boolean* axisSwitch(int slot) {
    switch (slot) {
        case 3: return &document.showXAxis;
        case 4: return &document.showYAxis;
        case 5: return &document.showAxisLabels;
        case 6: return &document.showTitle;
        case 7: return &document.showTicks;
        case 8: return &document.numbersRight;
        case 9: return &document.showPointValues;
        default: return nullptr;
    }
}

// Seven slots with one and two presses make fourteen runs. Checking all seven switches each time
// catches an icon wired to a neighbour's switch as well as one that does nothing.
TEST(AxisSwitchTest, EachIconTogglesItsOwnSwitchOnly) {
    for (int slot = 3; slot <= 9; ++slot) {
        for (int presses = 1; presses <= 2; ++presses) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", presses " + std::to_string(presses));
            ScopedTempDir dir;
            // Each run goes through "Novy", so toggles from the previous combination do not carry
            // over.
            const ScriptedRun run =
                runScripted(axisPage + times(slot, right) + times(presses, "\r"));
            ASSERT_TRUE(run.scriptEnded);
            for (int other = 3; other <= 9; ++other) {
                // numbersRight starts FALSE, the other switches TRUE.
                const int initial = other == 8 ? 0 : 1;
                // Only the pressed slot after one press differs from its start: slot 8 goes from 0
                // to 1, and the second press brings it back to 0.
                const int expected = other == slot && presses == 1 ? 1 - initial : initial;
                EXPECT_EQ(*axisSwitch(other), expected) << "switch of slot " << other;
            }
        }
    }
}

TEST(AxisSwitchTest, StandardRestoresEverySwitch) {
    ScopedTempDir dir;
    std::string keys = axisPage + times(3, right);
    for (int slot = 3; slot <= 9; ++slot) keys += "\r" + right;  // toggles 3 to 9, ends on 10
    keys += "\r";
    const ScriptedRun run = runScripted(keys);
    ASSERT_TRUE(run.scriptEnded);
    // Confirms that the last Enter fell on "Standard" and not on a switch.
    EXPECT_EQ(menu.selected, 10);
    for (int slot = 3; slot <= 9; ++slot) EXPECT_EQ(*axisSwitch(slot), slot == 8 ? 0 : 1) << slot;
}

// Left reaches "Zpet"; the first Enter then leads to the document page, the second to the start
// page and the third chooses "Novy". The axis colour had become 0, so a document carried over
// would show.
TEST(StartPageTest, NovyAfterComingBackStartsFromTheDefaults) {
    ScopedTempDir dir;
    // A colour changed, back to the start page, then Novy again.
    const ScriptedRun run = runScripted(colourPage + right + "\r" + left + "\r\r\r");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(documentColours(), defaultColours);
}

// The same way back, but without "Novy": a mere Right on the start page is pressed, and the
// defaults are there already.
TEST(StartPageTest, AnyKeyOnTheStartPageDiscardsTheDocument) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted(colourPage + right + "\r" + left + "\r\r" + right);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(documentColours(), defaultColours);
}

// The second Enter confirms the name field with nothing typed. No document page opens and the
// highlight stays on slot 1.
TEST(StartPageTest, OtevritWithAnEmptyNameStaysOnOtevrit) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted("x" + right + "\r" + "\r");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.selected, 1);
}

}  // namespace

namespace {

// Replaces line n (1-based) of a CR LF text.
std::string withLine(const std::string& text, int n, const std::string& line) {
    std::size_t start = 0;
    // Steps over n - 1 line ends, two characters each. The text must hold line n with its CR LF.
    for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
    const std::size_t stop = text.find("\r\n", start);
    // The rest begins with the old line's CR LF, so the number of lines is kept and replacements
    // can be chained by line number.
    return text.substr(0, start) + line + text.substr(stop);
}

struct FarPositionCase {
    const char* name;
    std::string keys;  // on the axis page, from slot 0
    int xAxisY;
    int yAxisX;
};

void PrintTo(const FarPositionCase& c, std::ostream* os) { *os << c.name; }

class FarAxisPositionTest : public ::testing::TestWithParam<FarPositionCase> {};

// Positions beyond the screen can only come from a file; the keys bound them on one side.
TEST_P(FarAxisPositionTest, KeysBoundOnlyTheSideTheyMoveToward) {
    const FarPositionCase& c = GetParam();
    ScopedTempDir dir;
    // Save the defaults as "a.tov", then put both axes beyond the screen.
    const ScriptedRun save = runScripted(documentPage + right + "\ra\rx");
    ASSERT_TRUE(save.scriptEnded);
    const std::string saved = dir.readFile("a.tov");
    // The replacements below need the numbered lines to exist, so an empty text ends the test
    // here.
    ASSERT_FALSE(saved.empty());
    dir.writeFile("a.tov", withLine(withLine(saved, 6, "600"), 7, "-50"));

    // Goes through "Otevrit" and not "Novy", so the values from the file survive up to the axis
    // page.
    const ScriptedRun run = runScripted("x" + right + "\ra\r" + times(4, right) + "\r" + c.keys);
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_EQ(menu.page, MenuPage::AxisPage);
    EXPECT_EQ(document.xAxisY, c.xAxisY);
    EXPECT_EQ(document.yAxisX, c.yAxisX);
}

// Plus and star apply the upper limit, minus and slash the lower one, to both axes whichever slot
// is highlighted. Minus on X therefore gives 600 - 1 = 599, still past 479, and at the same time
// lifts the column from -50 to 0. Star on slot 0 moves nothing but cuts the row to 479.
INSTANTIATE_TEST_SUITE_P(
    Keys, FarAxisPositionTest,
    ::testing::Values(
        FarPositionCase{"Opened", "", 600, -50},
        FarPositionCase{"MinusKeepsARowAboveTheLimit", right + "-", 599, 0},
        FarPositionCase{"SlashKeepsARowAboveTheLimit", right + "/", 570, 0},
        FarPositionCase{"PlusKeepsAColumnBelowZero", times(2, right) + "+", 479, -49},
        FarPositionCase{"PlusOnAnotherSlotCutsTheRow", times(3, right) + "+", 479, -50},
        FarPositionCase{"StarOnZpetCutsTheRow", "*", 479, -50},
        FarPositionCase{"MinusOnAnotherSlotLiftsTheColumn", times(5, right) + "-", 600, 0}),
    CaseName());

// Counts lines as withLine does, from 1, and returns the line without its CR LF.
std::string lineAt(const std::string& text, int n) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// A hand-edited document with values no page gives: an axis left of the screen, an
// alignment, a marker, a line style, a colour and a curve count beyond their cycles.
// Passing over "Sirka X-" leaves its spacing alone, each Enter adds 1 without starting
// over, and the saved file holds exactly that.
TEST(FileValuesTest, PassedOverAndCycledOnThroughTheLayoutAndCurvePages) {
    ScopedTempDir dir;
    const ScriptedRun save = runScripted(documentPage + right + "\ra\rx");
    ASSERT_TRUE(save.scriptEnded);
    std::string file = dir.readFile("a.tov");
    ASSERT_FALSE(file.empty());
    for (const auto& [line, value] :
         {std::pair{7, "-5"}, {25, "5"}, {47, "7"}, {77, "9"}, {139, "20"}, {149, "12"}})
        file = withLine(file, line, value);
    dir.writeFile("a.tov", file);

    const std::string layoutPage = times(3, right) + "\r";
    // Rests on slot 2 without pressing anything, goes on to slot 11, where Enter raises the title
    // alignment, and opens the curve page from the last slot.
    const std::string onLayout = times(2, right) + times(9, right) + "\r" + end + "\r";
    // One Enter each on slots 3, 6, 14 and 17 raises the four curve values; Home and Enter then
    // leave through slot 0.
    const std::string onCurves = times(3, right) + "\r" + times(3, right) + "\r" + times(8, right) +
                                 "\r" + times(3, right) + "\r" + home + "\r";
    // Coming back highlights "Zpet" on the layout page, so Enter leads straight on to the document
    // page, where slot 1 saves under the name "b".
    const std::string saveAsB = "\r" + right + "\rb\r";
    const ScriptedRun run =
        runScripted("x" + right + "\ra\r" + layoutPage + onLayout + onCurves + saveAsB + "x");
    ASSERT_TRUE(run.scriptEnded);
    const std::string saved = dir.readFile("b.tov");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(lineAt(saved, 7), "-5");    // yAxisX
    EXPECT_EQ(lineAt(saved, 16), "24");   // xMinusSpacing, passed over
    EXPECT_EQ(lineAt(saved, 25), "6");    // titleAlign
    EXPECT_EQ(lineAt(saved, 47), "8");    // markerKind of curve 1
    EXPECT_EQ(lineAt(saved, 77), "10");   // lineStyle of curve 1
    EXPECT_EQ(lineAt(saved, 139), "21");  // lineColour of curve 1
    EXPECT_EQ(lineAt(saved, 149), "13");  // curveCount
    // The changes were made to curve 1, the curve whose lines are compared above.
    EXPECT_EQ(document.currentCurve, 1);
}

}  // namespace
