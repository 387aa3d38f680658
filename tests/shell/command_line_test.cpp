/*
 * Checks readCommandLine against a table of argument lists, each paired with the action it must
 * give and, for a run, the document name and two flags. One parameterised test takes the rows in
 * turn. A separate test checks that four named options both appear in the usage text and are
 * accepted when given alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

using Action = CommandLine::Action;

struct LineCase {
    std::vector<std::string> arguments;
    Action action;
    std::string document;
    bool inDocumentsFolder;
    // Defaulted so that rows expecting no formulas can stop after the fourth value.
    bool formulas = false;
};

// GoogleTest finds this overload through the namespace of LineCase and uses it to describe a
// failing row. No arguments print nothing, one empty argument prints [].
void PrintTo(const LineCase& c, std::ostream* os) {
    for (const std::string& a : c.arguments) *os << "[" << a << "]";
}

class CommandLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsWhatIsAsked) {
    const LineCase& c = GetParam();
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // An error text must come exactly with Wrong, so the row --bogus --help also demands that
    // line.wrong ends up empty.
    EXPECT_EQ(line.action == Action::Wrong, !line.wrong.empty());
    // For the other actions the row's document and flags are only fillers.
    if (c.action != Action::Run) return;
    EXPECT_EQ(line.document, c.document);
    EXPECT_EQ(line.inDocumentsFolder, c.inDocumentsFolder);
    EXPECT_EQ(line.formulas, c.formulas);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    testing::Values(
        LineCase{{}, Action::Run, "", false},
        LineCase{{"krivky.tov"}, Action::Run, "krivky.tov", false},
        LineCase{{"--documents"}, Action::Run, "", true},
        LineCase{{"--documents", "/a/b.tov"}, Action::Run, "/a/b.tov", true},
        LineCase{{"--formulas"}, Action::Run, "", false, true},
        LineCase{{"--formulas", "--documents", "a.tov"}, Action::Run, "a.tov", true, true},
        LineCase{{"-"}, Action::Run, "-", false},  // a name, not an option
        LineCase{{"--", "--help"}, Action::Run, "--help", false},
        LineCase{{"--help"}, Action::Help, "", false}, LineCase{{"-h"}, Action::Help, "", false},
        LineCase{{"--version"}, Action::Version, "", false},
        // --help answers even after a fault, and before what follows it.
        LineCase{{"--bogus", "--help"}, Action::Help, "", false},
        LineCase{{"--version", "--bogus"}, Action::Version, "", false},
        LineCase{{"--bogus"}, Action::Wrong, "", false}, LineCase{{"-x"}, Action::Wrong, "", false},
        LineCase{{"a.tov", "b.tov"}, Action::Wrong, "", false},
        LineCase{{""}, Action::Wrong, "", false}));

// The usage names every option the reader takes.
TEST(CommandLineUsage, ListsEveryOption) {
    for (const char* option : {"--documents", "--formulas", "--help", "--version"}) {
        EXPECT_NE(std::string(tovraUsage).find(option), std::string::npos) << option;
        EXPECT_NE(readCommandLine({option}).action, Action::Wrong) << option;
    }
}

}  // namespace
