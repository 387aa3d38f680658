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
#include "platform/script_backend.h"
#include "reliability/run_checks.h"
#include "support/isolated_run.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

const std::string oldDocument = fileBytes(exampleDocument("krivky.tov"));

// The failure message in light red at (30, 70), drawn over whatever the line showed
// (the question, when there was one): all of its own pixels must be there.
bool showsMessageOver(const Surface& shown, const std::string& text) {
    const Surface alone = filesE2e::messageAlone(12, text);
    int lit = 0;
    for (int y = 58; y <= 82; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (alone.at(x, y) == 12) {
                ++lit;
                if (shown.at(x, y) != 12) return false;
            }
    return lit > 0;
}

// Saves the new document as "abc" (answering "a" if asked to replace), which must fail,
// then gives up at the next prompt. Returns "" when everything held.
std::string saveIsRefused(bool asked) {
    const auto before = entriesOf(".");
    const bool hadOld = std::filesystem::is_regular_file("abc.tov");
    const std::string keys = filesE2e::savePrompt + "abc\r" + (asked ? "a" : "");
    const ScriptedRun run = runScripted(keys + " " + "\r");
    if (!run.scriptEnded) return "the program ended (exit " + std::to_string(run.exitCode) + ")";
    if (run.snapshots.size() <= keys.size()) return "too few screens";
    // The folder as the system names it; nothing when it has been removed.
    std::error_code noFolder;
    const std::filesystem::path folder = std::filesystem::current_path(noFolder);
    const std::string text =
        "Soubor " + (noFolder ? std::string() : folder.string()) + "\\abc.tov nelze vytvorit!";
    if (!showsMessageOver(run.snapshots[keys.size()], text))
        return "no \"nelze vytvorit!\" message";
    if (menu.page != MenuPage::DocumentPage) return "not back on the document page";
    if (entriesOf(".") != before) return "the folder's entries changed";
    if (hadOld && fileBytes("abc.tov") != oldDocument) return "the old file changed";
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

TEST(SaveFaultTest, ImmutableFileOrFolderKeepsTheOldFileAndAnotherNameWorks) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "immutable folder" : "immutable file");
        ScopedTempDir dir;
        writeBytes("abc.tov", oldDocument);
        const std::string target = folder ? dir.path().string() : "abc.tov";
        if (!setImmutable(target, true)) GTEST_SKIP() << "chattr +i is not available here";
        const std::string failure = saveIsRefused(true);
        // With the folder unchanged, a second name must save where the file is free.
        std::string second;
        if (!folder) {
            runScripted(filesE2e::savePrompt + "neu\r" + " ");
            second = fileBytes("neu.tov") == filesE2e::defaultFile()
                         ? ""
                         : "neu.tov is not the document";
        }
        setImmutable(target, false);
        EXPECT_EQ(failure, "");
        EXPECT_EQ(second, "");
        EXPECT_EQ(fileBytes("abc.tov"), oldDocument);
    }
}

}  // namespace
