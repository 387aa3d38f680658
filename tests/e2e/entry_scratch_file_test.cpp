// The scratch file when the current directory cannot take it: the program must end with
// the disk error message and exit code 2.

#include <gtest/gtest.h>

#include <string>

#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "support/isolated_run.h"
#include "support/key_script.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

// In a child process with its own mount table, a tmpfs mounted over the directory is
// made read-only (as root a chmod would not stop the writes) and the program runs there.
// The outcome's failure text is empty when the program ended with exit code 2 and the
// disk message in red after an empty line, light grey again afterwards.
IsolatedOutcome runInReadOnlyDirectory(const ScopedTempDir& dir, const std::string& keys) {
    return runIsolated(dir.path(), "size=64k", [&]() -> std::string {
        if (!remountReadOnly(dir.path())) return "the directory could not be made read-only";
        const ScriptedRun run = runScripted(keys);
        if (run.scriptEnded) return "the keys ran out";
        if (run.exitCode != 2) return "exit code " + std::to_string(run.exitCode);
        for (int row = 2; row <= consoleRows; ++row) {
            if (run.console.rowText(row) == "Chyba I/O diskovych operaci !!!") {
                const bool red =
                    run.console.cells[static_cast<std::size_t>(row - 1)][0].colour == 4;
                const bool emptyBefore = run.console.rowText(row - 1).empty();
                const bool greyAfter = run.console.colour == 7;
                return red && emptyBefore && greyAfter ? "" : "the message is not as it should be";
            }
        }
        return "no disk message";
    });
}

const std::string toCurvePage = "x" + enter + repeat(right, 3) + enter + end + enter;

TEST(EntryScratchFileTest, ReadOnlyDirectoryEndsTheTableEditor) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome =
        runInReadOnlyDirectory(dir, toCurvePage + repeat(down, 3) + right + right + enter);
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

TEST(EntryScratchFileTest, ReadOnlyDirectoryEndsTheReadingValueEntry) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome =
        runInReadOnlyDirectory(dir, toCurvePage + end + enter + repeat(down, 5) + enter);
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
