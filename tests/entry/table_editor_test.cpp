/*
 * Runs editCurveTable on scripted keys and checks the points stored in the document, the pixels of
 * the captured screens and what becomes of the scratch file tovra.tmp. A ScriptedScreen takes the
 * keys before the editor starts. returnsBeforeScriptEnds then gives false when the keys run out
 * while the editor still waits, which is how a test catches the table open and reads it from
 * lastShot, and true when the editor leaves by itself.
 */
#include "entry/table_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/document_state.h"
#include "core/program_files.h"
#include "support/case_name.h"
#include "support/entry_screen.h"
#include "support/key_script.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

const std::string zero = " 0.00000000000000E+0000";

CurveTable& table(int curve) { return document.curves[static_cast<std::size_t>(curve)].table; }

// Middle of each column: X lies between the lines at x 100 and 320, so 210, and Y between 320 and
// 540, so 430.
int cellX(bool columnY) { return columnY ? 430 : 210; }
// Row 1 is at y 173 and row 10 at 308. The same formula gives the headings as row 0 (158) and the
// confirm row as row 11 (323).
int cellY(int row) { return 158 + 15 * row; }

class TableEditorTest : public testing::Test {
  protected:
    ScopedTempDir dir;
    // symlink_status looks at the name itself, so a link whose target is gone still counts as left
    // behind; a plain exists on the path would follow it and give false.
    bool tmpLeft() const {
        return std::filesystem::exists(std::filesystem::symlink_status(dir.path() / "tovra.tmp"));
    }
};

TEST_F(TableEditorTest, NewTableShowsZerosCursorAndLastPoint) {
    ScriptedScreen screen("");
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    const Surface shot = screen.lastShot();
    EXPECT_EQ(documentFile.name, "tovra.tmp");
    EXPECT_FALSE(tmpLeft());
    // Cursor on row 1, column X: brown under white text.
    EXPECT_EQ(shot.at(103, 168), 6);
    EXPECT_EQ(shot.at(317, 174), 6);
    EXPECT_EQ(shot.at(322, 168), 8);
    EXPECT_TRUE(showsText(shot, cellX(false), cellY(1), zero, 15));
    for (int row = 2; row <= 9; ++row)
        EXPECT_TRUE(showsText(shot, cellX(false), cellY(row), zero, 0)) << row;
    for (int row = 1; row <= 9; ++row)
        EXPECT_TRUE(showsText(shot, cellX(true), cellY(row), zero, 0)) << row;
    // pointCount 10: row 10 in red.
    EXPECT_TRUE(showsText(shot, cellX(false), cellY(10), zero, 4));
    EXPECT_TRUE(showsText(shot, cellX(true), cellY(10), zero, 4));
}

TEST_F(TableEditorTest, ScreenLayout) {
    ScriptedScreen screen("");
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    const Surface shot = screen.lastShot();
    EXPECT_EQ(shot.at(100, 200), 15);  // left edge
    EXPECT_EQ(shot.at(540, 200), 15);  // right edge
    EXPECT_EQ(shot.at(320, 200), 15);  // column divider
    EXPECT_EQ(shot.at(320, 320), 8);   // the divider stops above the confirm row
    EXPECT_EQ(shot.at(200, 165), 15);
    EXPECT_EQ(shot.at(200, 330), 15);
    // Grey lines run halfway between rows: rows 2 and 3 are centred at 188 and 203, so one is at
    // 195; rows 9 and 10 at 293 and 308 give 300.
    EXPECT_EQ(shot.at(200, 195), 7);
    EXPECT_EQ(shot.at(200, 300), 7);
    EXPECT_EQ(shot.at(539, 329), 8);
    EXPECT_TRUE(showsText(shot, 319, 323, ">>> Potvrdit <<<", 2));
    EXPECT_TRUE(showsText(shot, 319, 158, "Souradnice X[x,0]       Souradnice Y[0,y]", 1));
}

TEST_F(TableEditorTest, TitleIsShadowedAtSizeTwo) {
    ScriptedScreen screen("");
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    const Surface& shot = screen.lastShot();
    bool white = false, grey = false;
    for (int y = 120; y < 148; ++y)
        for (int x = 250; x < 390; ++x) {
            white = white || shot.at(x, y) == 15;
            grey = grey || shot.at(x, y) == 7;
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(grey);
}

// "<" on row 3 makes it the last point: red, and light red under the cursor.
TEST_F(TableEditorTest, LessThanMarksTheLastPoint) {
    ScriptedScreen screen(down + down + "<");
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    EXPECT_EQ(table(1).pointCount, 3);
    const Surface shot = screen.lastShot();
    EXPECT_TRUE(showsText(shot, cellX(false), cellY(3), zero, 12));
    EXPECT_TRUE(showsText(shot, cellX(true), cellY(3), zero, 4));
    EXPECT_TRUE(showsText(shot, cellX(true), cellY(10), zero, 0));
}

TEST_F(TableEditorTest, F2ActsAsLessThanAndConfirmRowKeepsTheCount) {
    // Down and F2 set the count to 2. End then goes to row 11, the confirm row, where "<" and F2
    // must change nothing; otherwise the count would be 11.
    ScriptedScreen screen(down + f2 + end + "<" + f2);
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    EXPECT_EQ(table(1).pointCount, 2);
    const Surface shot = screen.lastShot();
    EXPECT_EQ(shot.at(103, 317), 6);  // cursor bar on the confirm row
    EXPECT_TRUE(showsText(shot, 319, 323, ">>> Potvrdit <<<", 10));
}

// The keys are sent before the Enter that opens a cell; columnY and row give the cell where the
// value must land, with rows counted from 1.
struct CellCase {
    const char* name;
    std::string keys;
    bool columnY;
    int row;
};

class TableCellTest : public testing::TestWithParam<CellCase> {};

// The cursor keys (and the letters with their scan codes) choose the cell that Enter
// opens; the value typed lands there.
TEST_P(TableCellTest, EnterEditsTheCursorCell) {
    const CellCase& c = GetParam();
    ScopedTempDir dir;
    ScriptedScreen screen(c.keys + enter + "2.5" + enter + escape);
    // Curve 2 rather than 1, so that a write to a fixed curve 1 would show up in the loop below.
    document.currentCurve = 2;
    EXPECT_TRUE(returnsBeforeScriptEnds([] { editCurveTable(); })) << c.name;
    EXPECT_TRUE(screen.allKeysUsed()) << c.name;
    for (std::size_t j = 1; j <= 10; ++j) {
        const float expected = (static_cast<int>(j) == c.row) ? 2.5f : 0.0f;
        EXPECT_EQ(table(2).tableX[j], c.columnY ? 0.0f : expected) << c.name << " x" << j;
        EXPECT_EQ(table(2).tableY[j], c.columnY ? expected : 0.0f) << c.name << " y" << j;
        EXPECT_EQ(table(1).tableX[j], 0.0f);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));
}

// There are two columns, and Left or Right at the edge goes round to the other one. Rows do not
// wrap at the top. The letters are the second halves of two-part keys, H Up, P Down, K Left, M
// Right and O End: "OHK" goes to the confirm row, up to row 10, then left from X round to Y.
INSTANTIATE_TEST_SUITE_P(
    Cursor, TableCellTest,
    testing::Values(
        CellCase{"start", "", false, 1}, CellCase{"Right", right, true, 1},
        CellCase{"Left", left, true, 1}, CellCase{"Right twice", right + right, false, 1},
        CellCase{"Down twice", down + down, false, 3}, CellCase{"Up at the top", up, false, 1},
        CellCase{"Down and Up", down + down + up, false, 2},
        CellCase{"End and Up", end + up, false, 10}, CellCase{"letters P P M", "PPM", true, 3},
        CellCase{"letters O H K", "OHK", true, 10},
        CellCase{"Home, PgUp, PgDn do nothing", down + home + pageUp + pageDown, false, 2},
        CellCase{"other letters do nothing", "xz5", false, 1}),
    CaseName());

TEST_F(TableEditorTest, LeavesByEscOrTheConfirmRow) {
    {
        ScriptedScreen screen(escape);
        EXPECT_TRUE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    }
    {
        ScriptedScreen screen(repeat(down, 10) + enter);
        EXPECT_TRUE(returnsBeforeScriptEnds([] { editCurveTable(); }));
        EXPECT_TRUE(screen.allKeysUsed());
    }
    {
        // Down on the confirm row has to stay there: were it to go back to row 1, Enter would open
        // a cell and the keys would run out.
        ScriptedScreen screen(end + down + enter);
        EXPECT_TRUE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    }
    const Surface& now = screenSurface();
    for (int y = 120; y < 340; y += 3)
        for (int x = 90; x < 550; x += 3) ASSERT_EQ(now.at(x, y), 0);
    EXPECT_FALSE(tmpLeft());
}

// A typed 0.02 is held as the nearest single-precision value and shown in its exact
// 15-digit form.
TEST_F(TableEditorTest, TypedValueIsShownThroughTheScratchFile) {
    // The last Left moves the cursor back to column X, so X is expected in white and Y in black.
    ScriptedScreen screen(enter + "2E-2" + enter + right + enter + "-3" + enter + left);
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    EXPECT_EQ(table(1).tableX[1], 0.02f);
    EXPECT_EQ(table(1).tableY[1], -3.0f);
    const Surface shot = screen.lastShot();
    EXPECT_TRUE(showsText(shot, cellX(false), cellY(1), " 1.99999995529652E-0002", 15));
    EXPECT_TRUE(showsText(shot, cellX(true), cellY(1), "-3.00000000000000E+0000", 0));
    EXPECT_FALSE(tmpLeft());
}

TEST_F(TableEditorTest, AnExistingScratchFileIsReplacedAndDeleted) {
    { std::ofstream(dir.path() / "tovra.tmp") << "old contents\r\n"; }
    ScriptedScreen screen(escape);
    EXPECT_TRUE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    EXPECT_FALSE(tmpLeft());
}

// A link planted under the fixed name must not carry the scratch writes to its target,
// nor get that target deleted.
TEST_F(TableEditorTest, APlantedLinkIsNotFollowed) {
    const auto victim = dir.path() / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    std::filesystem::create_symlink(victim, dir.path() / "tovra.tmp");
    ScriptedScreen screen(enter + "1" + enter + escape);
    EXPECT_TRUE(returnsBeforeScriptEnds([] { editCurveTable(); }));
    EXPECT_EQ(table(1).tableX[1], 1.0f);
    EXPECT_FALSE(tmpLeft());
    ASSERT_TRUE(std::filesystem::exists(victim));
    std::ifstream in(victim);
    // The extra parentheses keep this from being read as a function declaration.
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "keep me");
}

}  // namespace
