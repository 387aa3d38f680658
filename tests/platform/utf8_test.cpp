#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/sdl/key_translation.h"
#include "platform/backends/web/browser_keys.h"
#include "platform/text/cp437.h"
#include "platform/text/pc_keys.h"

namespace {

// The text decoded step by step: each character, or U+FFFD for a byte passed over.
std::u32string decoded(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        bool valid = false;
        const std::size_t before = i;
        const char32_t c = nextUtf8Character(text, i, valid);
        EXPECT_GT(i, before) << "no progress";
        out.push_back(valid ? c : U'\uFFFD');
    }
    return out;
}

struct Utf8Case {
    std::string bytes;
    std::u32string characters;
};

TEST(Utf8Test, DecodesEveryLengthUpToTheLastCodePoint) {
    const std::vector<Utf8Case> cases = {
        {"a", U"a"},
        {"\x7f", U"\x7f"},
        {"\xc2\x80", U"\u0080"},  // the smallest of two bytes
        {"\xc3\xa9", U"\u00e9"},
        {"\xdf\xbf", U"\u07ff"},
        {"\xe0\xa0\x80", U"\u0800"},  // the smallest of three bytes
        {"\xe2\x82\xac", U"\u20ac"},
        {"\xed\x9f\xbf", U"\ud7ff"},  // just below the surrogates
        {"\xee\x80\x80", U"\ue000"},  // just above them
        {"\xef\xbf\xbf", U"\uffff"},
        {"\xf0\x90\x80\x80", U"\U00010000"},  // the smallest of four bytes
        {"\xf0\x9f\x98\x80", U"\U0001f600"},
        {"\xf4\x8f\xbf\xbf", U"\U0010ffff"},  // the last code point
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(decoded(c.bytes), c.characters) << c.bytes;
}

// Each byte of a malformed sequence is passed over alone, so what follows it is read
// again from the next byte.
const std::vector<Utf8Case> malformed = {
    {"\x80", U"\uFFFD"},                      // a continuation byte alone
    {"\xff\x80\x80", U"\uFFFD\uFFFD\uFFFD"},  // FF leads nothing
    {"\xfe\x80", U"\uFFFD\uFFFD"},
    {"\xf8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // five-byte form
    {"\xfc\x84\x80\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"\xc0\xa0", U"\uFFFD\uFFFD"},  // a space in two bytes
    {"\xc1\xbf", U"\uFFFD\uFFFD"},
    {"\xe0\x80\xa0", U"\uFFFD\uFFFD\uFFFD"},            // a space in three bytes
    {"\xe0\x9f\xbf", U"\uFFFD\uFFFD\uFFFD"},            // U+07FF in three bytes
    {"\xf0\x80\x80\xa0", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // a space in four bytes
    {"\xf0\x8f\xbf\xbf", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // U+FFFF in four bytes
    {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // U+D800, the first surrogate
    {"\xed\xbf\xbf", U"\uFFFD\uFFFD\uFFFD"},            // U+DFFF, the last
    {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // U+110000
    {"\xf5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"\xf7\xbf\xbf\xbf", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"\xe2\x82"
     "a",
     U"\uFFFD\uFFFDa"},                       // cut short by a character
    {"\xf0\x9f\x98", U"\uFFFD\uFFFD\uFFFD"},  // cut short by the end
    {"\xc3", U"\uFFFD"},
};

TEST(Utf8Test, MalformedBytesGiveNoCharacter) {
    for (const Utf8Case& c : malformed) EXPECT_EQ(decoded(c.bytes), c.characters) << c.bytes;
}

// Neither the window's text input nor the browser's key events and typed text give
// anything from malformed UTF-8: an overlong space must not become a space.
TEST(Utf8Test, MalformedTextTypesNothingInTheWindowOrTheBrowser) {
    for (const Utf8Case& c : malformed) {
        std::string typed;  // only the plain letters among the bytes
        for (const char32_t character : c.characters)
            if (character != U'\uFFFD') typed.push_back(static_cast<char>(character));
        KeyTranslator window;
        EXPECT_EQ(window.textInput(c.bytes), typed) << c.bytes;
        EXPECT_EQ(window.textInput("x" + c.bytes + "y"), "x" + typed + "y") << c.bytes;
        EXPECT_EQ(codesForTypedText("x" + c.bytes + "y"), "x" + typed + "y") << c.bytes;
        EXPECT_EQ(codesForBrowserKey(BrowserKey{"Space", c.bytes}), "") << c.bytes;
    }
}

}  // namespace
