// Help files that are no help: something that is not a file under the name, or lines far
// longer than any window. F1 must show nothing, or a window cut to the screen, and the
// page must go on; a help file that makes the program wait is a fault.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/backends/script/script_backend.h"
#include "reliability/run_checks.h"
#include "support/case_name.h"
#include "support/isolated_run.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

// The brown band of the help window's first line.
bool showsWindow(const Surface& shown) {
    int brown = 0;
    for (int y = 161; y <= 179; ++y)
        for (int x = 41; x < 600; ++x)
            if (shown.at(x, y) == 6) ++brown;
    return brown > 1000;
}

// F1 on "Novy" of the start page, then one more key; returns "" when the run went on
// and the window showed as `expected` says.
std::string helpOnNovy(bool expected) {
    const ScriptedRun run = runScripted("x" + scriptKey::f1 + " ");
    if (!run.scriptEnded) return "the program ended with exit code " + std::to_string(run.exitCode);
    // Snapshot 3 is the wait inside the help window, when there is one.
    if (run.snapshots.size() < 4) return "too few screens";
    if (showsWindow(run.snapshots[3]) != expected)
        return expected ? "no help window" : "a help window was shown";
    return {};
}

struct HelpFault {
    const char* name;
    std::function<void()> make;  // creates tovra.hlp in the current folder
    bool window;
};

void PrintTo(const HelpFault& fault, std::ostream* out) { *out << fault.name; }

const std::string longLine(100000, 'W');

// clang-format off
const HelpFault helpFaults[] = {
    {"Pipe", [] { mkfifo("tovra.hlp", 0644); }, false},
    {"EndlessDevice", [] { std::filesystem::create_symlink("/dev/zero", "tovra.hlp"); }, false},
    {"DanglingLink", [] { std::filesystem::create_symlink("nowhere.hlp", "tovra.hlp"); }, false},
    {"LinkToItself", [] { std::filesystem::create_symlink("tovra.hlp", "tovra.hlp"); }, false},
    {"OneLongLineWithoutEnd", [] { writeBytes("tovra.hlp", "[0,0]" + longLine); }, false},
    {"LongLinesAroundTheRecord",
     [] {
         writeBytes("tovra.hlp", "[0,0]" + longLine + "\r\n" + longLine + "\r\n[0,0]\r\n" +
                                     longLine + "\r\nNovy\r\n" + longLine);
     },
     true},
};
// clang-format on

class HelpFaultTest : public ::testing::TestWithParam<HelpFault> {};

TEST_P(HelpFaultTest, ShowsNothingOrAClippedWindow) {
    ScopedTempDir dir;
    GetParam().make();
    // In a child, so that a help file that makes the program wait shows as a hang.
    const bool window = GetParam().window;
    const IsolatedOutcome outcome =
        runIsolated(dir.path(), std::nullopt, [window] { return helpOnNovy(window); });
    EXPECT_EQ(outcome.failure, "");
}

INSTANTIATE_TEST_SUITE_P(Files, HelpFaultTest, ::testing::ValuesIn(helpFaults), CaseName());

}  // namespace
