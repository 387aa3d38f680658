// Opening documents as a user does it: a good file leads to the document page, a
// missing one to its message, a bad one to the report and exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "files_e2e_support.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace filesE2e;

TEST(FilesOpen, GoodFileOpensTheDocumentPage) {
    ScopedTempDir dir;
    writeBytes("krivky.tov", fileBytes(examples / "krivky.tov"));
    const ScriptedRun run = runScripted(openPrompt + "krivky\r");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(menu.selected, 0);
    EXPECT_EQ(document.chartTitle.str(), "Tri krivky");
    EXPECT_EQ(document.curveCount, 3);
    EXPECT_EQ(document.currentCurve, 1);
    EXPECT_EQ(document.curves[2].formula.str(), "COS(x)*3");
    EXPECT_EQ(document.curves[1].readingX, 1.5f);
}

TEST(FilesOpen, OpenedFileSavedUnderAnotherNameIsIdentical) {
    ScopedTempDir dir;
    for (const char* name : {"krivky", "mereni"}) {
        const std::string bytes = fileBytes(examples / (std::string(name) + ".tov"));
        writeBytes(std::string(name) + ".tov", bytes);
        const ScriptedRun run =
            runScripted(openPrompt + name + "\r" + scriptKey::right + "\r" + "kopie\r" + " ");
        ASSERT_TRUE(run.scriptEnded);
        EXPECT_EQ(fileBytes("kopie.tov"), bytes) << name;
        std::filesystem::remove("kopie.tov");
    }
}

TEST(FilesOpen, MissingFileThenGiveUp) {
    ScopedTempDir dir;
    const std::string keys = openPrompt + "nic\r";
    const ScriptedRun run = runScripted(keys + " " + "\r");
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GT(run.snapshots.size(), keys.size());
    EXPECT_TRUE(showsMessage(run.snapshots[keys.size()], 12, message("nic.tov", " neexistuje!")));
    // Back on the start page with "Otevrit" still highlighted.
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.selected, 1);
}

TEST(FilesOpen, ReadingXSurvivesNovy) {
    ScopedTempDir dir;
    writeBytes("krivky.tov", fileBytes(examples / "krivky.tov"));
    // Open, leave the document page with "Zpet", then "Novy", then save as "novy".
    const ScriptedRun run = runScripted(openPrompt + "krivky\r" + "\r" + "\r" + scriptKey::right +
                                        "\r" + "novy\r" + " ");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_TRUE(document.chartTitle.empty());
    EXPECT_EQ(document.curveCount, 1);
    EXPECT_EQ(document.curves[1].readingX, 1.5f);
    EXPECT_EQ(document.curves[2].readingX, -2.25f);
    EXPECT_EQ(document.curves[3].readingX, 0.0f);
    // The saved file is the default one but for the two readingX lines (1.5 has a zero
    // low byte, so the line before them stays "0").
    std::string expected = defaultFile();
    const std::string zero = " 0.00000000000000E+0000\r\n";
    const auto first = expected.size() - 10 * zero.size();
    expected.replace(first, 2 * zero.size(),
                     " 1.50000000000000E+0000\r\n-2.25000000000000E+0000\r\n");
    EXPECT_EQ(fileBytes("novy.tov"), expected);
}

TEST(FilesOpen, BadFileIsReportedAndEndsWithTwo) {
    ScopedTempDir dir;
    std::string bytes = fileBytes(examples / "default.tov");
    bytes.replace(0, 2, "x5");  // line 1, Cislo
    bytes += "rest\r\n";        // line 470, Konec
    writeBytes("spatny.tov", bytes);
    const ScriptedRun run = runScripted(openPrompt + "spatny\r");
    EXPECT_FALSE(run.scriptEnded);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.console.rowText(1), "");
    EXPECT_EQ(run.console.rowText(2).substr(0, 41), "Spatna polozka v souboru TOV na 1. radku ");
    EXPECT_NE(run.console.rowText(2).find("(x5)"), std::string::npos);
    EXPECT_NE(run.console.rowText(2).find("Ocekavalo se: \"Cislo\""), std::string::npos);
    EXPECT_NE(run.console.rowText(3).find("470. radku"), std::string::npos);
    EXPECT_NE(run.console.rowText(3).find("Ocekavalo se: \"Konec\""), std::string::npos);
    EXPECT_EQ(run.console.rowText(4), "");
}

}  // namespace

// DOS names were blind to case: a typed name whose exact file is missing opens the one
// file that matches it ignoring case; two such files are as good as none.
TEST(FilesOpen, NameMatchedIgnoringCase) {
    struct Case {
        std::vector<std::string> files;
        bool opens;
    };
    for (const Case& c :
         {Case{{"KRIVKY.TOV"}, true}, Case{{"Krivky.Tov"}, true},
          Case{{"KRIVKY.TOV", "Krivky.tov"}, false}, Case{{"krivky2.tov"}, false}}) {
        ScopedTempDir dir;
        for (const std::string& name : c.files)
            writeBytes(name, fileBytes(examples / "krivky.tov"));
        const std::string keys = openPrompt + "krivky\r";
        const ScriptedRun run = runScripted(keys);
        ASSERT_TRUE(run.scriptEnded) << c.files.front();
        if (c.opens) {
            EXPECT_EQ(menu.page, MenuPage::DocumentPage) << c.files.front();
            EXPECT_EQ(document.chartTitle.str(), "Tri krivky");
        } else {
            ASSERT_GT(run.snapshots.size(), keys.size());
            EXPECT_TRUE(
                showsMessage(run.snapshots[keys.size()], 12, message("krivky.tov", " neexistuje!")))
                << c.files.size();
        }
    }
}
