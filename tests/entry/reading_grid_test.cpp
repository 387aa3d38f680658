#include "entry/reading_grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/document_state.h"
#include "core/program_files.h"
#include "platform/graphics/graphics.h"
#include "support/case_name.h"
#include "support/entry_screen.h"
#include "support/key_script.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

CurveSettings& curve(int i) { return document.curves[static_cast<std::size_t>(i)]; }

int cellX(int cell) { return 150 + 30 * ((cell - 1) % 10 + 1); }
int cellY(int cell) { return 155 + 30 * ((cell - 1) / 10 + 1); }

// The cursor cell is the one filled blue; every other cell is light grey.
int cursorCell(const Surface& shot) {
    int found = 0;
    for (int cell = 1; cell <= 60; ++cell) {
        const int fill = shot.at(cellX(cell) - 8, cellY(cell) - 8);
        if (fill == 1) {
            if (found != 0) return -1;
            found = cell;
        } else if (fill != 7) {
            return -2;
        }
    }
    return found;
}

struct MoveCase {
    const char* name;
    std::string keys;
    int expected;
};

class ReadingGridMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(ReadingGridMoveTest, CursorMoves) {
    const MoveCase& c = GetParam();
    ScriptedScreen screen(c.keys);
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
    EXPECT_TRUE(screen.allKeysUsed());
    EXPECT_EQ(cursorCell(screen.lastShot()), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ReadingGridMoveTest,
    testing::Values(MoveCase{"start", "", 1}, MoveCase{"Left from cell 1", left, 1},
                    MoveCase{"Up from row 1", up, 1}, MoveCase{"Right", right, 2},
                    MoveCase{"Right from column 10 to the next row", repeat(right, 10), 11},
                    MoveCase{"Left from column 1 to the row above", down + left, 10},
                    MoveCase{"Down", down, 11}, MoveCase{"Down to row 6", repeat(down, 5), 51},
                    MoveCase{"Down from row 6", repeat(down, 6), 51},
                    MoveCase{"Down from cell 50", repeat(down, 4) + repeat(right, 9) + down, 60},
                    MoveCase{"Right from cell 60", repeat(down, 5) + repeat(right, 10), 60},
                    MoveCase{"Up from row 6", repeat(down, 5) + right + up, 42},
                    MoveCase{"letters as arrows", "PPMMKH", 12},
                    MoveCase{"other keys do nothing", "x5 " + home + end + pageDown, 1}),
    CaseName());

// A move repaints only the cells the cursor leaves and enters, and a key that changes
// nothing (a move past the edge, the 0 before a scan code) draws nothing; the screen must
// still be the one the whole grid drawn anew gives. Enter twice on an on/off or a dotted
// cell draws it anew with the setting as it was.
TEST(ReadingGridTest, MovesLeaveTheScreenOfAWholeDrawing) {
    struct Case {
        const char* name;
        std::string moves;
    };
    const Case cases[] = {
        {"to cell 10, by the row below and past the edges",
         repeat(right, 2) + repeat(down, 2) + right + up + repeat(left, 4) + repeat(up, 2)},
        {"to cell 23, by a turn back", repeat(down, 2) + repeat(right, 3) + left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface moved;
        {
            ScriptedScreen screen(c.moves);
            EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
            moved = screen.lastShot();
        }
        ScriptedScreen screen(c.moves + enter + enter);
        EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
        EXPECT_TRUE(screen.allKeysUsed());
        EXPECT_TRUE(screen.lastShot().pixels == moved.pixels);
    }
}

// Enter on a setting row repaints only that cell when all it showed lay within it, else
// the whole grid; either way the screen must be the one a fresh grid with the settings
// it ended with shows. The walks end on cell 1, where a fresh grid has its cursor. At
// text size 2 the dotted marks are wider than their cell.
TEST(ReadingGridTest, ChangesLeaveTheScreenOfAWholeDrawing) {
    struct Case {
        const char* name;
        int textSize;
        std::string keys;
    };
    const Case cases[] = {
        {"every setting row of curve 2", 1,
         right + enter + repeat(down + enter, 4) + repeat(up, 4) + left},
        {"on and off, twice, and last where the cursor stays", 1,
         right + enter + enter + right + enter + repeat(left, 2) + enter},
        {"dotted marks wider than their cell", 2, repeat(down, 2) + enter + repeat(up, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface changed;
        Slots<CurveSettings, maxCurves> settings;
        {
            ScriptedScreen screen(c.keys);
            settextstyle(0, HORIZ_DIR, c.textSize);
            EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
            EXPECT_TRUE(screen.allKeysUsed());
            changed = screen.lastShot();
            settings = document.curves;
        }
        ScriptedScreen screen("");
        settextstyle(0, HORIZ_DIR, c.textSize);
        document.curves = settings;
        EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
        EXPECT_TRUE(screen.lastShot().pixels == changed.pixels);
    }
}

// Enter on one row of one curve; returns the grid to its caller after Esc.
void pressEnterOn(int cell, int presses) {
    ScriptedScreen screen(repeat(down, (cell - 1) / 10) + repeat(right, (cell - 1) % 10) +
                          repeat(enter, presses) + escape);
    EXPECT_TRUE(returnsBeforeScriptEnds([] { editReadings(); }));
    EXPECT_TRUE(screen.allKeysUsed());
}

TEST(ReadingGridTest, ColourCyclesThroughAllSixteen) {
    struct Case {
        int presses;
        int expected;
    };
    // Curve 1 starts at colour 1; the cycle passes through 0.
    for (const Case c : {Case{1, 2}, Case{14, 15}, Case{15, 0}, Case{16, 1}}) {
        pressEnterOn(11, c.presses);
        EXPECT_EQ(curve(1).readingColour, c.expected) << c.presses;
        EXPECT_EQ(curve(2).readingColour, 2);
    }
}

TEST(ReadingGridTest, TargetCyclesOneToTen) {
    struct Case {
        int presses;
        int expected;
    };
    for (const Case c : {Case{1, 4}, Case{7, 10}, Case{8, 1}, Case{10, 3}}) {
        pressEnterOn(33, c.presses);  // row 4, curve 3
        EXPECT_EQ(curve(3).readingTarget, c.expected) << c.presses;
    }
}

TEST(ReadingGridTest, OnDottedAndDirection) {
    pressEnterOn(1, 1);
    EXPECT_EQ(curve(1).readingOn, 1);
    pressEnterOn(21, 1);
    EXPECT_EQ(curve(1).readingDotted, 1);
    for (int presses : {1, 2, 3}) {
        pressEnterOn(41, presses);
        EXPECT_EQ(curve(1).readingDirection, presses % 3) << presses;
    }
}

// Values a file may bring outside the ranges go back into them.
TEST(ReadingGridTest, OutOfRangeValuesComeBack) {
    ScriptedScreen screen(enter + repeat(down, 2) + enter + down + enter + down + enter + escape);
    curve(1).readingOn = 7;
    curve(1).readingDotted = 9;
    curve(1).readingTarget = 200;
    curve(1).readingDirection = 250;
    EXPECT_TRUE(returnsBeforeScriptEnds([] { editReadings(); }));
    EXPECT_EQ(curve(1).readingOn, 0);
    EXPECT_EQ(curve(1).readingDotted, 0);
    EXPECT_EQ(curve(1).readingTarget, 1);
    EXPECT_EQ(curve(1).readingDirection, 0);
}

TEST(ReadingGridTest, ShowsTheSettings) {
    ScriptedScreen screen(enter + right + right);
    curve(3).readingDotted = 1;
    curve(4).readingDirection = 1;
    curve(5).readingDirection = 2;
    curve(6).readingColour = 12;
    EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
    const Surface shot = screen.lastShot();
    EXPECT_EQ(curve(1).readingOn, 1);
    // Header: the curve numbers, light green for a reading that is on.
    EXPECT_TRUE(showsText(shot, 180, 155, "1", 10));
    EXPECT_TRUE(showsText(shot, 210, 155, "2", 2));
    EXPECT_TRUE(showsText(shot, 450, 155, "10", 2));
    // Row 1.
    EXPECT_TRUE(showsText(shot, 180, 185, "A", 10));
    EXPECT_TRUE(showsText(shot, 210, 185, "N", 12));
    // Row 2: the swatch in a black edge.
    EXPECT_EQ(shot.at(180, 215), 1);
    EXPECT_EQ(shot.at(330, 215), 12);
    EXPECT_EQ(shot.at(330 - 6, 209), 0);
    EXPECT_EQ(shot.at(330 + 6, 221), 0);
    EXPECT_EQ(shot.at(330 - 5, 210), 12);
    // Row 3.
    EXPECT_TRUE(showsText(shot, 180, 242, "__", 6));
    EXPECT_TRUE(showsText(shot, 240, 243, "..", 6));
    // Row 4.
    EXPECT_TRUE(showsText(shot, 240, 275, "3", 8));
    EXPECT_TRUE(showsText(shot, 450, 275, "10", 8));
    // Row 5: the box pieces.
    EXPECT_TRUE(showsText(shot, 180, 305, "\xc5", 15));
    EXPECT_TRUE(showsText(shot, 270, 305, "\xc1", 15));
    EXPECT_TRUE(showsText(shot, 300, 305, "\xc2", 15));
    // Row 6: a red X over a green O.
    EXPECT_TRUE(showsText(shot, 210, 335, "X", 4));
    // Cursor on cell 3: blue with a red border; others light grey with a white border.
    EXPECT_EQ(shot.at(240 - 10, 185 - 10), 4);
    EXPECT_EQ(shot.at(240 + 10, 185 + 10), 4);
    EXPECT_EQ(shot.at(210 - 10, 185), 15);
    // Background and border.
    EXPECT_EQ(shot.at(155, 140), 8);
    EXPECT_EQ(shot.at(149, 200), 7);
    EXPECT_EQ(shot.at(489, 366), 7);
}

// Row 6 opens the number field on the curve's x value, through the scratch file.
TEST(ReadingGridTest, RowSixTakesTheReadingValue) {
    ScopedTempDir dir;
    {
        ScriptedScreen screen(repeat(down, 5) + right + enter + "-2.5" + enter + escape);
        documentFile.name = "elsewhere.tov";
        EXPECT_TRUE(returnsBeforeScriptEnds([] { editReadings(); }));
        EXPECT_EQ(curve(2).readingX, -2.5f);
        EXPECT_EQ(curve(1).readingX, 0.0f);
        EXPECT_EQ(documentFile.name, "tovra.tmp");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));
    }
    {
        ScriptedScreen screen(repeat(down, 5) + enter);
        curve(1).readingX = 0.1f;
        EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
        const Surface shot = screen.lastShot();
        EXPECT_TRUE(showsText(shot, 320, 229, " 1.00000001490116E-0001", 6));
    }
    {
        // After the entry the grid is whole again, the row 6 mark as before.
        ScriptedScreen screen(repeat(down, 5) + enter + escape);
        EXPECT_FALSE(returnsBeforeScriptEnds([] { editReadings(); }));
        EXPECT_EQ(cursorCell(screen.lastShot()), 51);
        const Surface shot = screen.lastShot();
        EXPECT_TRUE(showsText(shot, 180, 335, "X", 4));
        EXPECT_TRUE(showsText(shot, 180, 185, "N", 12));
    }
}

}  // namespace
