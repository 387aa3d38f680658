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

// A document kept elsewhere and linked into the folder: the link is asked about like
// the file it points to and stays a link; a dangling link is a new file, made where it
// points, without the question.
TEST(FilesSave, LinkedDocumentStaysALink) {
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a document");
        ScopedTempDir dir;
        std::filesystem::create_directories("shared");
        if (!dangling) writeBytes("shared/real.tov", "old\r\n");
        std::filesystem::create_symlink("shared/real.tov", "abc.tov");
        const std::string keys = savePrompt + "abc\r" + (dangling ? "" : "a");
        const ScriptedRun run = runScripted(keys + " ");
        ASSERT_TRUE(run.scriptEnded);
        EXPECT_TRUE(std::filesystem::is_symlink("abc.tov"));
        EXPECT_EQ(fileBytes("shared/real.tov"), defaultFile());
        EXPECT_EQ(entriesIn("shared"), 1u);
        ASSERT_GT(run.snapshots.size(), keys.size());
        EXPECT_TRUE(
            showsMessage(run.snapshots[keys.size()], 4, message("abc.tov", " byl ulozen!")));
    }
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
        // The question is wiped first: the failure message stands alone on its line.
        if (!showsMessage(run.snapshots[keys.size()], 12, message("abc.tov", " nelze vytvorit!")))
            return "no failure message alone on its line";
        if (menu.page != MenuPage::DocumentPage) return "not back on the document page";
        return "";
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
