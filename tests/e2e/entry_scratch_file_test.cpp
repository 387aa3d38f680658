// The scratch file when the current directory cannot take it: the program must end with
// the disk error message and exit code 2.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/script_backend.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"
#include "support/key_script.h"

namespace {

using namespace scriptKey;

constexpr int notPermitted = 77;
constexpr int wrongMessage = 3;
constexpr int scriptRanOut = 4;

// In a child process with its own mount table, a read-only tmpfs is mounted over the
// directory (as root a chmod would not stop the writes) and the program runs there.
// The child's exit status is the program's exit code, or one of the codes above.
int runInReadOnlyDirectory(const std::string& directory, const std::string& keys) {
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0) _exit(notPermitted);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(notPermitted);
        if (mount("tmpfs", directory.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0)
            _exit(notPermitted);
        if (chdir(directory.c_str()) != 0) _exit(notPermitted);
        const ScriptedRun run = runScripted(keys);
        if (run.scriptEnded) _exit(scriptRanOut);
        // An empty line, then the message in red; light grey again afterwards.
        for (int row = 2; row <= consoleRows; ++row) {
            if (run.console.rowText(row) == "Chyba I/O diskovych operaci !!!") {
                const bool red =
                    run.console.cells[static_cast<std::size_t>(row - 1)][0].colour == 4;
                const bool emptyBefore = run.console.rowText(row - 1).empty();
                const bool greyAfter = run.console.colour == 7;
                _exit(red && emptyBefore && greyAfter ? run.exitCode : wrongMessage);
            }
        }
        _exit(wrongMessage);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

const std::string toCurvePage = "x" + enter + repeat(right, 3) + enter + end + enter;

TEST(EntryScratchFileTest, ReadOnlyDirectoryEndsTheTableEditor) {
    ScopedTempDir dir;
    const int code = runInReadOnlyDirectory(dir.path().string(),
                                            toCurvePage + repeat(down, 3) + right + right + enter);
    if (code == notPermitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(code, 2);
}

TEST(EntryScratchFileTest, ReadOnlyDirectoryEndsTheReadingValueEntry) {
    ScopedTempDir dir;
    const int code = runInReadOnlyDirectory(dir.path().string(),
                                            toCurvePage + end + enter + repeat(down, 5) + enter);
    if (code == notPermitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(code, 2);
}

}  // namespace
