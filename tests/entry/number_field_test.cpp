#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "entry/scratch_file.h"
#include "entry/table_editor.h"
#include "support/case_name.h"
#include "support/entry_screen.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

struct TypedCase {
    const char* name;
    std::string keys;
    float start;
    float expected;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << testing::PrintToString(c.keys); }

class NumberFieldTest : public testing::TestWithParam<TypedCase> {};

// The typed text becomes the nearest single-precision value; a refused Enter keeps the
// field open, so what follows it still counts.
TEST_P(NumberFieldTest, TypedTextGivesTheValue) {
    const TypedCase& c = GetParam();
    ScopedTempDir dir;
    ScriptedScreen screen(c.keys);
    bindScratchFile();
    float value = c.start;
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { editNumberField(value); })) << c.keys;
    EXPECT_EQ(value, c.expected) << c.keys;
    EXPECT_TRUE(screen.allKeysUsed()) << c.keys;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));
}

const std::string fortyDigits = "0." + std::string(37, '0') + "5";

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFieldTest,
    testing::Values(
        TypedCase{"Integer", "12" + enter, 3.0f, 12.0f},
        TypedCase{"NegativeFraction", "-0.5" + enter, 3.0f, -0.5f},
        TypedCase{"LeadingDot", ".5" + enter, 3.0f, 0.5f},
        TypedCase{"TrailingDot", "5." + enter, 3.0f, 5.0f},
        TypedCase{"DotAlone", "." + enter, 3.0f, 0.0f},
        TypedCase{"ExponentSmall", "1e+3" + enter, 3.0f, 1000.0f},
        TypedCase{"ExponentCapital", "2E-2" + enter, 3.0f, 0.02f},
        TypedCase{"NegativeWithExponent", "-1.5E+1" + enter, 3.0f, -15.0f},
        TypedCase{"LeadingDotFourDigitExponent", ".5e-0001" + enter, 3.0f, 0.05f},
        TypedCase{"EmptyGivesZero", enter, 3.0f, 0.0f},            // an empty field gives 0
        TypedCase{"EscKeepsTheValue", "77" + escape, 3.0f, 3.0f},  // Esc keeps the value
        TypedCase{"EscKeepsATenth", escape, 0.1f, 0.1f},  // through its 15-digit text and back
        TypedCase{"EscKeepsATinyNegative", escape, -2.5e-30f, -2.5e-30f},
        // Refused at Enter; the entry goes on.
        TypedCase{"MinusAloneRefused", "-" + enter + escape, 3.0f, 3.0f},
        TypedCase{"CapitalEAloneRefused", "E" + enter + escape, 3.0f, 3.0f},
        TypedCase{"SmallEAloneRefused", "e" + enter + escape, 3.0f, 3.0f},
        TypedCase{"ESignRefused", "e+" + enter + escape, 3.0f, 3.0f},
        TypedCase{"ESignMinusRefused", "E-" + enter + escape, 3.0f, 3.0f},
        TypedCase{"ExponentWithoutDigitsRefused", "1E" + enter + escape, 3.0f, 3.0f},
        TypedCase{"ExponentSignThenDigitAfterRefusal", "1E+" + enter + "5" + enter, 3.0f,
                  100000.0f},
        TypedCase{"DotBeforeExponentRefused", "1.E+5" + enter + escape, 3.0f, 3.0f},
        TypedCase{"ExponentWithoutSignRefused", "1E5" + enter + escape, 3.0f, 3.0f},
        TypedCase{"ExponentWithoutMantissaRefused", "E+5" + enter + escape, 3.0f, 3.0f},
        // Refused characters change nothing.
        TypedCase{"PlusFirstIgnored", "+5" + enter, 3.0f, 5.0f},
        TypedCase{"SecondDotIgnored", "1.2.3" + enter, 3.0f, 1.23f},
        TypedCase{"DotInExponentIgnored", "1E+2.5" + enter, 3.0f, 1e25f},
        TypedCase{"SecondExponentIgnored", "1E+2E3" + enter, 3.0f, 1e23f},
        TypedCase{"MinusInsideIgnored", "1-2" + enter, 3.0f, 12.0f},
        TypedCase{"SecondExponentSignIgnored", "1E+-3" + enter, 3.0f, 1e3f},
        TypedCase{"LettersSpaceAndDownIgnored", "4a b" + down + "2" + enter, 3.0f, 42.0f},
        TypedCase{"BackspaceRemovesADigit", "12" + backspace + "5" + enter, 3.0f, 15.0f},
        TypedCase{"BackspaceOnEmpty", backspace + "7" + enter, 3.0f, 7.0f},
        // Backspace takes away what made a character refused.
        TypedCase{"BackspaceUndoesARefusal", "1.5" + backspace + backspace + ".25" + enter, 3.0f,
                  1.25f},
        // The forty characters are reached whatever was refused on the way.
        TypedCase{"FortyCharacters", "++" + fortyDigits + "77" + enter, 3.0f, 5e-38f},
        // Beyond the single-precision range: refused at Enter (the field stays open).
        TypedCase{"AboveFloatRangeRefused", "1E+39" + enter + escape, 3.0f, 3.0f},
        TypedCase{"NegativeAboveFloatRangeRefused", "-34E+38" + enter + escape, 3.0f, 3.0f},
        TypedCase{"HugeExponentRefused", "1E+4999" + enter + escape, 3.0f, 3.0f},
        TypedCase{"TinyExponentRefused", "1E-4999" + enter + escape, 3.0f, 3.0f},
        TypedCase{"NearFloatMax", "3E+38" + enter, 3.0f, 3e38f},
        TypedCase{"BelowFloatRangeGivesZero", "1E-50" + enter, 3.0f, 0.0f},
        // A decimal comma is the point, under the point's rules: only one, never after
        // the exponent letter.
        TypedCase{"CommaIsThePoint", "2,1" + enter, 3.0f, 2.1f},
        TypedCase{"SecondCommaRefused", "2,1,5" + enter, 3.0f, 2.15f},
        TypedCase{"CommaBeforeExponent", "1,5E+2" + enter, 3.0f, 150.0f},
        TypedCase{"CommaAfterPointRefused", "2.1,5" + enter, 3.0f, 2.15f},
        TypedCase{"CommaAfterExponentRefused", "1E+2,5" + enter, 3.0f, 1e25f}),
    CaseName());

// The old value stands in the upper half of the panel in the scratch file's form; the
// new text grows in the lower half.
TEST(NumberFieldScreenTest, ShowsOldValueAndNewText) {
    ScopedTempDir dir;
    ScriptedScreen screen("-1");
    bindScratchFile();
    float value = 0.1f;
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { editNumberField(value); }));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));
    const Surface shot = screen.lastShot();
    EXPECT_TRUE(showsText(shot, 320, 229, " 1.00000001490116E-0001", 6));
    EXPECT_TRUE(showsText(shot, 320, 252, "-1", 0));
    EXPECT_EQ(shot.at(156, 218), 15);
}

// The comma is shown as the point it stands for.
TEST(NumberFieldScreenTest, ShowsCommaAsPoint) {
    ScopedTempDir dir;
    ScriptedScreen screen("2,1");
    bindScratchFile();
    float value = 0.0f;
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { editNumberField(value); }));
    EXPECT_TRUE(showsText(screen.lastShot(), 320, 252, "2.1", 0));
}

}  // namespace
