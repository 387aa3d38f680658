// Saving onto a disk that refuses the file: the old file must stay byte for byte, no
// temporary file may stay behind, and the save command must show "nelze vytvorit!"
// and ask for a name again, with the document still in memory.

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/menu_state.h"
#include "e2e/files_e2e_support.h"
#include "platform/backends/script/script_backend.h"
#include "reliability/run_checks.h"
#include "support/isolated_run.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

const std::string oldDocument = fileBytes(exampleDocument("krivky.tov"));

// Saves the new document as "abc" or another name (answering "a" if asked to replace), which must
// fail, then gives up at the next prompt. Returns "" when everything held.
std::string saveIsRefused(bool asked, const std::string& old = oldDocument,
                          const std::string& name = "abc") {
    const std::string fileName = name + ".tov";
    const auto before = entriesOf(".");
    const bool hadOld = std::filesystem::is_regular_file(fileName);
    const std::string keys = filesE2e::savePrompt + name + "\r" + (asked ? "a" : "");
    const ScriptedRun run = runScripted(keys + " " + "\r");
    if (!run.scriptEnded) return "the program ended (exit " + std::to_string(run.exitCode) + ")";
    if (run.snapshots.size() <= keys.size()) return "too few screens";
    // The folder as the system names it; nothing when it has been removed.
    std::error_code noFolder;
    const std::filesystem::path folder = std::filesystem::current_path(noFolder);
    const std::string text = "Soubor " + (noFolder ? std::string() : folder.string()) + "/" +
                             fileName + " nelze vytvorit!";
    if (!filesE2e::showsMessage(run.snapshots[keys.size()], 12, text))
        return "no \"nelze vytvorit!\" message alone on its line";
    if (menu.page != MenuPage::DocumentPage) return "not back on the document page";
    if (entriesOf(".") != before) return "the folder's entries changed";
    if (hadOld && fileBytes(fileName) != old) return "the old file changed";
    return {};
}

TEST(SaveFaultTest, ReadOnlyDirectoryKeepsTheOldFile) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=256k", [&dir] {
        writeBytes("abc.tov", oldDocument);
        if (!remountReadOnly(dir.path())) return std::string("no read-only remount");
        return saveIsRefused(true);
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

TEST(SaveFaultTest, ReadOnlyDirectoryTakesNoNewFile) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=256k", [&dir] {
        if (!remountReadOnly(dir.path())) return std::string("no read-only remount");
        return saveIsRefused(false);
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

TEST(SaveFaultTest, WriteFailingHalfwayKeepsTheOldFile) {
    // The new lines start to go out and then the file-size limit stops them.
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, [] {
        writeBytes("abc.tov", oldDocument);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no file-size limit");
        return saveIsRefused(true);
    });
    EXPECT_EQ(outcome.failure, "");
}

TEST(SaveFaultTest, FullDiskWithARealDocument) {
    // Room for the old document but not for a second copy beside it.
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=64k", [] {
        writeBytes("abc.tov", oldDocument);
        fillFileSystem();
        return saveIsRefused(true);
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

TEST(SaveFaultTest, FolderOrPipeUnderTheNameStays) {
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        ScopedTempDir dir;
        if (pipe) {
            ASSERT_EQ(mkfifo("abc.tov", 0644), 0);
        } else {
            std::filesystem::create_directory("abc.tov");
        }
        const IsolatedOutcome outcome =
            runIsolated(dir.path(), std::nullopt, [] { return saveIsRefused(true); });
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(std::filesystem::is_fifo("abc.tov"), pipe);
        EXPECT_EQ(std::filesystem::is_directory("abc.tov"), !pipe);
    }
}

TEST(SaveFaultTest, CurrentFolderRemovedTakesNoFile) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, [] {
        std::filesystem::create_directory("gone");
        std::filesystem::current_path("gone");
        std::filesystem::remove("../gone");
        return saveIsRefused(false);
    });
    EXPECT_EQ(outcome.failure, "");
}

// chattr needs a file system that keeps the flag and the right to set it.
bool setImmutable(const std::string& path, bool on) {
    const std::string command =
        std::string("chattr ") + (on ? "+i " : "-i ") + path + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST(SaveFaultTest, ImmutableFileKeepsTheOldFileAndAnotherNameWorks) {
    ScopedTempDir dir;
    writeBytes("abc.tov", oldDocument);
    if (!setImmutable("abc.tov", true)) GTEST_SKIP() << "chattr +i is not available here";
    const std::string failure = saveIsRefused(true);
    // The folder is free, so a second name saves.
    runScripted(filesE2e::savePrompt + "neu\r" + " ");
    const bool secondSaved = fileBytes("neu.tov") == filesE2e::defaultFile();
    setImmutable("abc.tov", false);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(secondSaved);
    EXPECT_EQ(fileBytes("abc.tov"), oldDocument);
}

ino_t inodeOf(const char* name) {
    struct stat info {};
    return stat(name, &info) == 0 ? info.st_ino : 0;
}

// A folder where the file may be written but no entry made (a shared folder): the
// temporary file cannot be made, so the file is rewritten where it is; a new name is
// still refused.
TEST(SaveFaultTest, ImmutableFolderRewritesTheFileInPlace) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=256k", []() -> std::string {
        writeBytes("abc.tov", oldDocument);
        const ino_t inode = inodeOf("abc.tov");
        if (!setImmutable(".", true)) return "chattr +i failed on the tmpfs";
        const std::string keys = filesE2e::savePrompt + "abc\r" + "a";
        const ScriptedRun run = runScripted(keys + " ");
        std::string failure;
        if (run.snapshots.size() <= keys.size() ||
            !filesE2e::showsMessage(run.snapshots[keys.size()], 4,
                                    filesE2e::message("abc.tov", " byl ulozen!")))
            failure = "no \"byl ulozen!\" message";
        else if (fileBytes("abc.tov") != filesE2e::defaultFile())
            failure = "the file does not hold the new document";
        else if (inodeOf("abc.tov") != inode)
            failure = "the file was replaced, not rewritten";
        else
            failure = saveIsRefused(false, "", "neu");
        setImmutable(".", false);
        return failure;
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

// Rewriting in place must not cost the old file on a full disk either: the room for
// the longer new document is taken before any old byte is overwritten.
TEST(SaveFaultTest, FullDiskInAnImmutableFolderKeepsTheOldFile) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=64k", []() -> std::string {
        const std::string old = "old document\r\n";
        writeBytes("abc.tov", old);
        fillFileSystem();
        if (!setImmutable(".", true)) return "chattr +i failed on the tmpfs";
        const std::string failure = saveIsRefused(true, old);
        setImmutable(".", false);
        return failure;
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
