// The whole program worked with the pointer: clicks, the wheel and right clicks become
// the keys a user would press, on the pages, in the table and the reading grid, on the
// chart. Each run ends where the script runs out, so its last snapshot is the screen
// that the last event led to.
#include <gtest/gtest.h>

#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "support/key_script.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

// The middle of the icon in slot s of a page.
int iconX(int slot) { return 32 + 96 * (slot % 6) + 32; }
int iconY(int slot) { return 32 + 96 * (slot / 6) + 32; }
int frameColour(const Surface& s, int slot) {
    return s.at(32 + 96 * (slot % 6), 32 + 96 * (slot / 6));
}

PointerScript& clickIcon(PointerScript& script, int slot) {
    return script.click(iconX(slot), iconY(slot));
}

// The title screen clicked away, then "Novy".
PointerScript toDocumentPage() {
    PointerScript script;
    script.click(320, 240);
    return clickIcon(script, 0);
}

// "Data" on the document page, "DATA" on the layout page.
PointerScript toCurvePage() {
    PointerScript script = toDocumentPage();
    clickIcon(script, 3);
    return clickIcon(script, 23);
}

bool samePicture(const Surface& a, const Surface& b) {
    return a.pixels == b.pixels && a.background == b.background;
}

TEST(PointerTest, ClicksOnNovyAndVytvoritDrawTheChartTheKeysDraw) {
    ScopedTempDir dir;
    PointerScript script = toDocumentPage();
    clickIcon(script, 5);
    const ScriptedRun clicked = runScripted(script);
    const ScriptedRun typed = runScripted("x\r" + toSlot(5) + "\r");
    ASSERT_TRUE(clicked.scriptEnded);
    ASSERT_TRUE(typed.scriptEnded);
    EXPECT_EQ(clicked.snapshots.back().at(0, 240), 15);  // the X axis: a chart is shown
    EXPECT_TRUE(samePicture(clicked.snapshots.back(), typed.snapshots.back()));
}

TEST(PointerTest, AClickEndsTheChartAndLeavesVytvoritHighlighted) {
    ScopedTempDir dir;
    PointerScript script = toDocumentPage();
    clickIcon(script, 5).click(10, 470);
    const ScriptedRun run = runScripted(script);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(frameColour(run.snapshots.back(), 5), 12);
    EXPECT_EQ(frameColour(run.snapshots.back(), 0), 9);
}

TEST(PointerTest, TheWheelChangesTheNumberIconUnderIt) {
    ScopedTempDir dir;
    PointerScript script = toDocumentPage();
    clickIcon(script, 3);  // the layout page
    // "Sirka X+" (slot 1) up twice and down once; "Jednotka X+" (slot 5) up with Shift.
    script.pointer(PointerAction::WheelUp, iconX(1), iconY(1))
        .pointer(PointerAction::WheelUp, iconX(1), iconY(1))
        .pointer(PointerAction::WheelDown, iconX(1), iconY(1))
        .pointer(PointerAction::ShiftWheelUp, iconX(5), iconY(5));
    // Over "Nazev grafu" (slot 12), which holds no number, the wheel does nothing.
    script.pointer(PointerAction::WheelUp, iconX(12), iconY(12));
    const ScriptedRun run = runScripted(script);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(document.xPlusSpacing, 24 + 1);
    EXPECT_EQ(document.xPlusStep, 1 + 30);
    EXPECT_EQ(menu.selected, 5);
    EXPECT_EQ(frameColour(run.snapshots.back(), 5), 12);
}

TEST(PointerTest, RightClicksGoBackThroughZpet) {
    ScopedTempDir dir;
    PointerScript script = toDocumentPage();
    clickIcon(script, 2);  // the colour page
    script.pointer(PointerAction::RightClick, 600, 400);
    const ScriptedRun once = runScripted(script);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(frameColour(once.snapshots.back(), 0), 12);
    script.pointer(PointerAction::RightClick, 600, 400);
    runScripted(script);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    // The start page has no "Zpet": a right click there is nothing.
    script.pointer(PointerAction::RightClick, 600, 400).key("q");
    const ScriptedRun start = runScripted(script);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.lastKey, 'q');
}

TEST(PointerTest, AClickOnTheF1BoxOpensTheHelpAndAnotherClickClosesIt) {
    ScopedTempDir dir;
    dir.writeFile("tovra.hlp", "[1,0]\r\nZpet\r\n");
    PointerScript script = toDocumentPage();
    const ScriptedRun page = runScripted(script);
    script.click(620, 460);
    const ScriptedRun help = runScripted(script);
    script.click(300, 300);
    const ScriptedRun closed = runScripted(script);
    ASSERT_TRUE(page.scriptEnded && help.scriptEnded && closed.scriptEnded);
    EXPECT_FALSE(samePicture(help.snapshots.back(), page.snapshots.back()));
    EXPECT_TRUE(samePicture(closed.snapshots.back(), page.snapshots.back()));
}

// The cursor bar of the table editor on point row r, column Y: brown.
bool tableCursorOnY(const Surface& s, int row) { return s.at(330, 152 + 15 * row + 1) == 6; }

TEST(PointerTest, ClicksInTheTableMoveTheCursorOpenTheCellAndRightClickLeaves) {
    ScopedTempDir dir;
    PointerScript script = toCurvePage();
    clickIcon(script, 20);        // "Tabulka"
    script.click(430, 158 + 60);  // row 4, column Y
    const ScriptedRun moved = runScripted(script);
    ASSERT_TRUE(moved.scriptEnded);
    EXPECT_TRUE(tableCursorOnY(moved.snapshots.back(), 4));
    EXPECT_FALSE(tableCursorOnY(moved.snapshots.back(), 1));
    EXPECT_NE(moved.snapshots.back().at(110, 152 + 15 + 1), 6);  // row 1, column X

    // The cursor's own cell opens the number field; the row of "Potvrdit" confirms.
    script.click(430, 158 + 60).key("5\r");
    script.click(200, 322);  // ">>> Potvrdit <<<"
    runScripted(script);
    EXPECT_EQ(document.curves[1].table.tableY[4], 5.0f);
    EXPECT_EQ(menu.page, MenuPage::CurvePage);

    // A right click is Esc: the table is left without confirming.
    PointerScript esc = toCurvePage();
    clickIcon(esc, 20);
    esc.pointer(PointerAction::RightClick, 10, 10);
    runScripted(esc);
    EXPECT_EQ(menu.page, MenuPage::CurvePage);
}

TEST(PointerTest, ClicksInTheReadingGridMoveTheCursorAndChangeTheSetting) {
    ScopedTempDir dir;
    PointerScript script = toCurvePage();
    clickIcon(script, 22);  // "Odecitani"
    // Curve 3's reading on (row 1), then curve 7's colour (row 2) twice.
    script.click(240, 185).click(240, 185).click(360, 215).click(360, 215).click(360, 215);
    const ScriptedRun run = runScripted(script);
    ASSERT_TRUE(run.scriptEnded);
    DocumentState defaults;
    std::swap(defaults, document);
    resetDocument();
    std::swap(defaults, document);
    EXPECT_EQ(document.curves[3].readingOn, 1);
    EXPECT_EQ(document.curves[7].readingColour,
              cycleColour(cycleColour(defaults.curves[7].readingColour)));
    EXPECT_EQ(document.curves[2].readingOn, defaults.curves[2].readingOn);
    // The cursor cell (blue) is curve 7, row 2.
    EXPECT_EQ(run.snapshots.back().at(360 - 8, 215 - 8), 1);
}

}  // namespace
