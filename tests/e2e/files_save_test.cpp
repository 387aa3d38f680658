// Saving the document as a user does it: the prompt, the overwrite question, the
// messages and the file left in the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/menu_state.h"
#include "files_e2e_support.h"
#include "support/isolated_run.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace filesE2e;

std::size_t entriesIn(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(FilesSave, TypedNameIsSavedWithItsMessage) {
    ScopedTempDir dir;
    const std::string keys = savePrompt + "abc\r";
    const ScriptedRun run = runScripted(keys + " ");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(fileBytes("abc.tov"), defaultFile());
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    // The wait after the last typed key shows the success message.
    ASSERT_GT(run.snapshots.size(), keys.size());
    EXPECT_TRUE(showsMessage(run.snapshots[keys.size()], 4, message("abc.tov", " byl ulozen!")));
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
}

TEST(FilesSave, NinthLetterBackspaceAndEscape) {
    ScopedTempDir dir;
    const ScriptedRun run =
        runScripted(savePrompt + scriptKey::backspace + scriptKey::escape + "abcdefghi\r ");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(fileBytes("abcdefgh.tov"), defaultFile());
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(FilesSave, OverwriteWithSmallA) {
    ScopedTempDir dir;
    writeBytes("abc.tov", "old\r\n");
    const std::string keys = savePrompt + "abc\r";
    const ScriptedRun run = runScripted(keys + "x" + "a" + " ");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(fileBytes("abc.tov"), defaultFile());
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    const std::string question = message("abc.tov", " jiz existuje! Prepsat (A/N)?");
    EXPECT_TRUE(showsMessage(run.snapshots[keys.size()], 12, question));
    EXPECT_TRUE(showsMessage(run.snapshots[keys.size() + 1], 12, question));  // "x" ignored
}

TEST(FilesSave, RefuseWithSmallNAsksAgain) {
    ScopedTempDir dir;
    writeBytes("abc.tov", "old\r\n");
    const ScriptedRun run = runScripted(savePrompt + "abc\r" + "n" + "\r");
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(fileBytes("abc.tov"), "old\r\n");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    EXPECT_EQ(menu.page, MenuPage::DocumentPage);
}

// A tiny file system of its own, in a mount namespace of a child process, filled up so
// that the new file cannot be written.
TEST(FilesSave, FullDiskKeepsTheOldFileAndTheProgramGoesOn) {
    ScopedTempDir dir;
    const std::string old = "old document\r\n";
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=64k", [&]() -> std::string {
        writeBytes("abc.tov", old);
        fillFileSystem();
        const std::string keys = savePrompt + "abc\r" + "a";
        const ScriptedRun run = runScripted(keys + " " + "\r");
        if (!run.scriptEnded) return "the program ended";
        if (fileBytes("abc.tov") != old) return "the old file changed";
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename() != "abc.tov" && entry.path().filename() != "filler")
                return "left behind: " + entry.path().filename().string();
        if (run.snapshots.size() <= keys.size()) return "no screen after the answer";
        // The failure message is drawn over the question: its own pixels must be there.
        const Surface& shown = run.snapshots[keys.size()];
        const Surface alone = messageAlone(12, message("abc.tov", " nelze vytvorit!"));
        for (int y = 58; y <= 82; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (alone.at(x, y) == 12 && shown.at(x, y) != 12) return "no failure message";
        if (menu.page != MenuPage::DocumentPage) return "not back on the document page";
        return "";
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
