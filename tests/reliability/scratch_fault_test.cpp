// The scratch file of the table editor when the disk will not take it: the program
// must end with the disk message and exit code 2, and leave no scratch file behind.

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "platform/backends/script/script_backend.h"
#include "reliability/run_checks.h"
#include "support/isolated_run.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

std::string repeat(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += keys;
    return all;
}

// Title key, "Novy", the layout page, its "DATA" icon: the curve page; then "Tabulka".
const std::string toTableEditor =
    "x" + enter + repeat(right, 3) + enter + end + enter + repeat(down, 3) + right + right + enter;

std::string tableEditorFails() {
    const ScriptedRun run = runScripted(toTableEditor + "x");
    std::string failure = endedWithDiskError(run, 2);
    if (failure.empty() && std::filesystem::exists("tovra.tmp"))
        failure = "tovra.tmp was left behind";
    return failure;
}

TEST(ScratchFaultTest, ScratchNameTakenByAFolder) {
    // Nothing can be created under the name, and the folder must survive the attempt.
    ScopedTempDir dir;
    std::filesystem::create_directory("tovra.tmp");
    writeBytes("tovra.tmp/inside", "kept");
    const ScriptedRun run = runScripted(toTableEditor + "x");
    EXPECT_EQ(endedWithDiskError(run, 2), "");
    EXPECT_EQ(fileBytes("tovra.tmp/inside"), "kept");
}

TEST(ScratchFaultTest, FullDiskEndsTheTableEditor) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=64k", [] {
        fillFileSystem();
        return tableEditorFails();
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

TEST(ScratchFaultTest, FileSizeLimitEndsTheTableEditor) {
    // The file can be created, but its twenty lines cannot all be written.
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no file-size limit");
        return tableEditorFails();
    });
    EXPECT_EQ(outcome.failure, "");
}

TEST(ScratchFaultTest, CurrentFolderRemovedEndsTheTableEditor) {
    // As a removed disk would: the folder the program works in is gone.
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, [] {
        std::filesystem::create_directory("gone");
        std::filesystem::current_path("gone");
        std::filesystem::remove("../gone");
        return tableEditorFails();
    });
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
