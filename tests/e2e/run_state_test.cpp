// A run of the program in-process starts as a new process would, whatever the run
// before it left behind.
#include "platform/runtime/run_state.h"

#include <gtest/gtest.h>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/program_files.h"
#include "entry/text_field_editor.h"
#include "menu/help.h"
#include "platform/console/console.h"
#include "platform/files/text_file.h"
#include "plot/curve_sweep.h"
#include "plot/reading_lines.h"

namespace {

// Dirties one or more fields of each global by hand, makes a single resetRunState() call, then
// reads the same fields back, so a global added to the reset needs a line in both halves.
TEST(RunStateTest, OneResetPutsEveryGlobalBack) {
    document.curveCount = 7;
    document.chartTitle.assign("stale");
    menu.page = MenuPage::CurvePage;
    menu.selected = 9;
    freeTextInput = true;
    helpFileName = "stale.hlp";
    sweep.curve = 4;
    sweep.lineStarted = true;
    reading.slot = 3;
    // Five characters with no line end move the cursor along its row, which the column check below
    // relies on.
    consoleWrite("stale");
    assignFile(documentFile, "no such file here.tov");
    resetFile(documentFile);  // leaves a pending I/O result

    resetRunState();

    // Compared with a freshly built DocumentState rather than a literal, so a changed default
    // needs no edit here.
    EXPECT_EQ(document.curveCount, DocumentState{}.curveCount);
    EXPECT_TRUE(document.chartTitle == DocumentState{}.chartTitle);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.selected, 0);
    EXPECT_FALSE(freeTextInput);
    EXPECT_TRUE(helpFileName.empty());
    EXPECT_EQ(sweep.curve, CurveSweep{}.curve);
    EXPECT_FALSE(sweep.lineStarted);
    EXPECT_EQ(reading.slot, ReadingLine{}.slot);
    EXPECT_EQ(consoleModel().column, 1);
    EXPECT_EQ(consoleModel().row, 1);
    EXPECT_TRUE(documentFile.name.empty());
    EXPECT_EQ(documentFile.mode, TextFile::Mode::Closed);
    // Nothing above reads the I/O result, so a 0 here comes from the reset and not from an earlier
    // call.
    EXPECT_EQ(ioResult(), 0);
}

}  // namespace
