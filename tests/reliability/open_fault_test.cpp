// The document file changes between its check and its loading pass. What the loading
// pass reads is what it gets: a file that has gone or turned into something that is no
// file ends the program with the I/O error number after the disk message; a file that
// holds other lines by then is loaded as it is, and the program must go on safely.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/run_observer.h"
#include "files/document_commands.h"
#include "platform/backends/script/script_backend.h"
#include "reliability/document_roundtrip.h"
#include "reliability/run_checks.h"
#include "support/isolated_run.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

// Makes its change each time the open command's check has passed, or only the first
// time when `once` is set.
struct BetweenPasses : RunObserver {
    std::function<void()> change;
    bool once = false;
    void documentChecked() override {
        if (!change) return;
        const std::function<void()> now = change;
        if (once) change = nullptr;
        now();
    }
};
BetweenPasses betweenPasses;

class OpenFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeBytes("abc.tov", fileBytes(exampleDocument("krivky.tov")));
        setRunObserver(&betweenPasses);
    }
    void TearDown() override {
        setRunObserver(nullptr);
        betweenPasses = {};
    }

    // Opens abc.tov with the given change made between the check and the loading.
    ScriptedRun openWith(std::function<void()> change, const std::string& moreKeys = "") {
        betweenPasses.change = std::move(change);
        return runScripted("x" + right + enter + "abc" + enter + moreKeys);
    }

    ScopedTempDir dir_;
};

TEST_F(OpenFaultTest, GoneFileEndsWithFileNotFound) {
    EXPECT_EQ(endedWithDiskError(openWith([] { std::filesystem::remove("abc.tov"); }), 2), "");
}

TEST_F(OpenFaultTest, FolderInItsPlaceEndsWithAccessDenied) {
    const ScriptedRun run = openWith([] {
        std::filesystem::remove("abc.tov");
        std::filesystem::create_directory("abc.tov");
    });
    EXPECT_EQ(endedWithDiskError(run, 5), "");
}

TEST_F(OpenFaultTest, PipeInItsPlaceEndsWithoutWaiting) {
    // In a child, so that a wait for a writer shows as a hang rather than stopping here.
    const IsolatedOutcome outcome = runIsolated(dir_.path(), std::nullopt, [this] {
        const ScriptedRun run = openWith([] {
            std::filesystem::remove("abc.tov");
            mkfifo("abc.tov", 0644);
        });
        return endedWithDiskError(run, 5);
    });
    EXPECT_EQ(outcome.failure, "");
}

TEST_F(OpenFaultTest, OtherGoodLinesAreWhatIsLoaded) {
    const ScriptedRun run =
        openWith([] { writeBytes("abc.tov", fileBytes(exampleDocument("mereni.tov"))); });
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
    EXPECT_EQ(document.chartTitle.str(), "Mereni teploty");
}

TEST_F(OpenFaultTest, BadOrMissingLinesLoadSafelyAndSaveAsAGoodFile) {
    // The loading pass takes whatever it finds; nothing unchecked may reach the chart or
    // the next file. Every line is made bad for its type, or the file is emptied.
    std::vector<std::string> bad = defaultDocumentLines();
    for (std::string& text : bad) text = text.empty() ? "?" : "+" + text + "e";
    bad.push_back("not the end");
    for (const std::string& replacement : {documentBytes(bad), std::string{}}) {
        SCOPED_TRACE(replacement.empty() ? "emptied" : "bad lines");
        writeBytes("abc.tov", fileBytes(exampleDocument("krivky.tov")));
        betweenPasses.change = [replacement] { writeBytes("abc.tov", replacement); };
        betweenPasses.once = true;  // only the first open is disturbed
        EXPECT_EQ(openDrawSaveReopen("abc"), "");
        betweenPasses.once = false;
    }
}

TEST(OpenNonFileTest, PipeOrEndlessDeviceDoesNotOpen) {
    // Such a name must be answered like a missing file, not read or waited on.
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "/dev/zero");
        ScopedTempDir dir;
        if (pipe) {
            ASSERT_EQ(mkfifo("abc.tov", 0644), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", "abc.tov");
        }
        const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, [] {
            const ScriptedRun run = runScripted("x" + right + enter + "abc" + enter + " " + enter);
            if (!run.scriptEnded) return std::string("the program ended");
            if (menu.page != MenuPage::StartPage || menu.selected != 1)
                return std::string("not back on \"Otevrit\" of the start page");
            return std::string();
        });
        EXPECT_EQ(outcome.failure, "");
    }
}

}  // namespace
