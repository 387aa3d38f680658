/*
 * Feeds raw help lines to parseHelpLine and checks the three parts it returns: the text to show, a
 * colour and a shadow. A mark is a hash followed by a digit below 8; it is taken out wherever it
 * stands, and only the first hash is considered. The table covers the marks, and a separate test
 * covers the cut to 68 characters.
 */
#include "menu/help_line.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct HelpLineCase {
    const char* name;
    std::string line;
    std::string text;
    int colour;
    int shadow;
};

// GoogleTest finds this overload by argument type and prints the case name instead of raw bytes.
void PrintTo(const HelpLineCase& c, std::ostream* os) { *os << c.name; }

class HelpLineTest : public ::testing::TestWithParam<HelpLineCase> {};

TEST_P(HelpLineTest, TakesOutTheColourMark) {
    const HelpLineCase& c = GetParam();
    const HelpLine line = parseHelpLine(c.line);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.shadow, c.shadow);
}

// A mark with digit d gives shadow d and colour d + 8, so "#4" gives 4 and 12. With no mark the
// result is 15 and 0.
INSTANTIATE_TEST_SUITE_P(Marks, HelpLineTest,
                         ::testing::Values(HelpLineCase{"Plain", "Osy", "Osy", 15, 0},
                                           HelpLineCase{"MarkAtEnd", "Osy#4", "Osy", 12, 4},
                                           HelpLineCase{"MarkAtStart", "#0sedy", "sedy", 8, 0},
                                           HelpLineCase{"MarkInside", "a#7b", "ab", 15, 7},
                                           HelpLineCase{"OnlyFirstMarkCounts", "#2a#5b", "a#5b", 10,
                                                        2},
                                           HelpLineCase{"DigitEightIsText", "a#8b", "a#8b", 15, 0},
                                           HelpLineCase{"LetterIsText", "a#xb", "a#xb", 15, 0},
                                           HelpLineCase{"LoneHashAtEnd", "abc#", "abc#", 15, 0},
                                           HelpLineCase{"FirstHashDecidesEvenIfLaterOneIsGood",
                                                        "a#x#3", "a#x#3", 15, 0}),
                         CaseName());

TEST(HelpLineWidthTest, CutsToTheWindowAfterTheMarkIsRemoved) {
    const std::string seventy(70, 'a');
    EXPECT_EQ(parseHelpLine(seventy).text, std::string(68, 'a'));
    // The two mark characters do not count against the width.
    const std::string marked = "#3" + std::string(68, 'b');
    // The input is 70 characters; cutting before removing the mark would leave only 66.
    EXPECT_EQ(parseHelpLine(marked).text, std::string(68, 'b'));
    EXPECT_EQ(parseHelpLine(std::string(100000, 'c')).text.size(), 68u);
}

}  // namespace
