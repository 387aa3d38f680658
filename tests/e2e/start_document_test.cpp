// A document named on the command line, as a file manager's double click gives it: it
// opens as "Otevrit" would open it, and its folder becomes the current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "files_e2e_support.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace filesE2e;
namespace fs = std::filesystem;

// The title screen's key; the document page follows at once.
const std::string titleKey = "x";

TEST(StartDocument, OpensTheDocumentPageInItsFolder) {
    ScopedTempDir dir;
    fs::create_directory("grafy");
    writeBytes("grafy/krivky.tov", fileBytes(examples / "krivky.tov"));
    // "Ulozit" right after the start saves beside the document.
    const ScriptedRun run = runScripted(titleKey + scriptKey::right + "\r" + "kopie\r" + " ", true,
                                        (dir.path() / "grafy" / "krivky.tov").string());
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(document.chartTitle.str(), "Tri krivky");
    EXPECT_EQ(fs::current_path(), fs::canonical(dir.path() / "grafy"));
    EXPECT_EQ(fileBytes(dir.path() / "grafy" / "kopie.tov"), fileBytes(examples / "krivky.tov"));
}

TEST(StartDocument, RelativeNameWithoutFolder) {
    ScopedTempDir dir;
    writeBytes("mereni.tov", fileBytes(examples / "mereni.tov"));
    const ScriptedRun run = runScripted(titleKey, true, "mereni.tov");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(document.curveCount, 2);
    EXPECT_EQ(document.curves[1].tableInput, 1);
}

// A missing document, or one in a folder that is not there: the open command's message,
// then the start page with "Otevrit" highlighted and a fresh document.
TEST(StartDocument, MissingShowsTheMessageThenTheStartPage) {
    struct Case {
        std::string path;
        std::string shownName;  // after the current folder in the message
    };
    for (const Case& c : {Case{"nic.tov", "nic.tov"}, Case{"zadna/nic.tov", "zadna/nic.tov"}}) {
        ScopedTempDir dir;
        const ScriptedRun run = runScripted(titleKey + " ", true, c.path);
        ASSERT_TRUE(run.scriptEnded) << c.path;
        ASSERT_GE(run.snapshots.size(), 2u) << c.path;
        EXPECT_TRUE(showsMessage(run.snapshots[1], 12, message(c.shownName, " neexistuje!")))
            << c.path;
        EXPECT_EQ(menu.page, MenuPage::StartPage) << c.path;
        EXPECT_EQ(menu.selected, 1) << c.path;
        EXPECT_EQ(fs::current_path(), fs::canonical(dir.path())) << c.path;
    }
}

TEST(StartDocument, BadFileIsReportedAndEndsWithTwo) {
    ScopedTempDir dir;
    std::string bad = defaultFile();
    bad.replace(0, 2, "ab");  // line 1, "Cislo", was "15"
    writeBytes("spatny.tov", bad);
    const ScriptedRun run = runScripted(titleKey, true, "spatny.tov");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.console.rowText(2).find("Spatna polozka v souboru TOV na 1. radku"),
              std::string::npos);
}

}  // namespace
