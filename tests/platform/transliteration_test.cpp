/*
 * Runs cp437ForTypedCharacter over tables that pair one code point with the exact bytes it must
 * give. The tests cover letters reduced to a plain base letter, characters that have a code of
 * their own, and characters that give several codes or none. The tables share one row type, and a
 * mismatch does not stop the remaining rows.
 */
#include "platform/text/transliteration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TypedCase {
    // Printed when a row fails, since the code point alone is hard to read.
    const char* what;
    char32_t character;
    // Raw code page bytes, not UTF-8, and a string because one character may give "EUR" or
    // nothing.
    std::string codes;
};

TEST(TransliterationTest, LettersTheCodePageLacksLoseTheirDiacritics) {
    // clang-format off
    const std::vector<TypedCase> cases = {
        {"c caron", U'\u010D', "c"},
        {"C caron", U'\u010C', "C"},
        {"r caron", U'\u0159', "r"},
        {"R caron", U'\u0158', "R"},
        {"u ring", U'\u016F', "u"},
        {"U ring", U'\u016E', "U"},
        {"e caron", U'\u011B', "e"},
        {"z caron", U'\u017E', "z"},
        {"s caron", U'\u0161', "s"},
        {"y acute", U'\u00FD', "y"},
        {"t caron", U'\u0165', "t"},
        {"d caron", U'\u010F', "d"},
        {"n caron", U'\u0148', "n"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(cp437ForTypedCharacter(c.character), c.codes) << c.what;
}

// Sharp s and Greek beta both give E1, so the mapping cannot be reversed.
TEST(TransliterationTest, CodePageCharactersStayAsTheyAre) {
    // clang-format off
    const std::vector<TypedCase> cases = {
        {"e acute", U'\u00E9', "\x82"},
        {"a acute", U'\u00E1', "\xa0"},
        {"u umlaut", U'\u00FC', "\x81"},
        {"a umlaut", U'\u00E4', "\x84"},
        {"degree sign", U'\u00B0', "\xf8"},
        {"micro sign", U'\u00B5', "\xe6"},
        {"sharp s", U'\u00DF', "\xe1"},
        {"Greek beta, drawn as sharp s", U'\u03B2', "\xe1"},
        {"question mark", U'?', "?"},
        {"letter", U'x', "x"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(cp437ForTypedCharacter(c.character), c.codes) << c.what;
}

// The casts are needed because a character literal cannot name a surrogate or a value above
// 10FFFF.
TEST(TransliterationTest, SeveralCharactersOrNone) {
    // clang-format off
    const std::vector<TypedCase> cases = {
        {"euro sign", U'\u20AC', "EUR"},
        {"ellipsis", U'\u2026', "..."},
        {"Chinese character", U'\u4E2D', ""},
        {"emoji", U'\U0001F600', ""},
        {"delete", U'\u007F', ""},
        {"C1 control", U'\u0085', ""},
        {"line feed", U'\n', ""},
        {"surrogate", static_cast<char32_t>(0xD800), ""},
        {"beyond Unicode", static_cast<char32_t>(0x110000), ""},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(cp437ForTypedCharacter(c.character), c.codes) << c.what;
}

}  // namespace
