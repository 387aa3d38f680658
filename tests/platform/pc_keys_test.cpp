// The one key table both back ends translate with, by the browser's key names; the
// window's and the page's tests check only how each finds its keys in it.
#include "platform/text/pc_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string two(char scan) { return std::string{'\0', scan}; }

struct KeyCase {
    const char* code;
    std::string codes;         // NumLock off
    std::string numLockCodes;  // NumLock on
};

TEST(PcKeysTest, EveryKeyGivesTheCodesOfThePcKeyboard) {
    // clang-format off
    const std::vector<KeyCase> cases = {
        {"Enter", "\r", "\r"}, {"NumpadEnter", "\r", "\r"}, {"Escape", "\x1b", "\x1b"},
        {"Backspace", "\b", "\b"}, {"Tab", "\t", "\t"},
        {"Home", two('G'), two('G')}, {"ArrowUp", two('H'), two('H')},
        {"PageUp", two('I'), two('I')}, {"ArrowLeft", two('K'), two('K')},
        {"ArrowRight", two('M'), two('M')}, {"End", two('O'), two('O')},
        {"ArrowDown", two('P'), two('P')}, {"PageDown", two('Q'), two('Q')},
        {"Insert", two('R'), two('R')}, {"Delete", two('S'), two('S')},
        {"F1", two(';'), two(';')}, {"F2", two('<'), two('<')}, {"F3", two('='), two('=')},
        {"F4", two('>'), two('>')}, {"F5", two('?'), two('?')}, {"F10", two('D'), two('D')},
        {"NumpadAdd", "+", "+"}, {"NumpadSubtract", "-", "-"}, {"NumpadMultiply", "*", "*"},
        {"NumpadDivide", "/", "/"}, {"Numpad5", "5", "5"},
        {"Numpad7", two('G'), "7"}, {"Numpad8", two('H'), "8"}, {"Numpad9", two('I'), "9"},
        {"Numpad4", two('K'), "4"}, {"Numpad6", two('M'), "6"}, {"Numpad1", two('O'), "1"},
        {"Numpad2", two('P'), "2"}, {"Numpad3", two('Q'), "3"}, {"Numpad0", two('R'), "0"},
        {"NumpadDecimal", two('S'), "."},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        const PcKey* key = pcKeyByCode(c.code);
        ASSERT_NE(key, nullptr) << c.code;
        EXPECT_EQ(std::string(key->codes), c.codes) << c.code;
        EXPECT_EQ(std::string(key->numLockCodes), c.numLockCodes) << c.code;
        EXPECT_EQ(pcKeyByUsage(key->usage), key) << c.code;
    }
    for (const char* typing : {"KeyA", "Space", "Digit4", "ShiftLeft", "F11"})
        EXPECT_EQ(pcKeyByCode(typing), nullptr) << typing;
}

TEST(PcKeysTest, NamesAndUsagesAreUniqueAndThePageLeavesOnlyUnreadFunctionKeys) {
    std::set<std::string_view> codes;
    std::set<int> usages;
    std::set<std::string_view> browsers;
    for (const PcKey& key : pcKeys()) {
        EXPECT_TRUE(codes.insert(key.code).second) << key.code;
        EXPECT_TRUE(usages.insert(key.usage).second) << key.code;
        if (key.browserOwns) browsers.insert(key.code);
    }
    EXPECT_EQ(browsers, (std::set<std::string_view>{"F3", "F5", "F6", "F7", "F8", "F9", "F10"}));
}

TEST(PcKeysTest, KeypadCharactersAreTheKeysThatTypeWithNumLock) {
    std::set<std::string_view> characters;
    for (const PcKey& key : pcKeys())
        if (isKeypadCharacter(key)) characters.insert(key.code);
    EXPECT_EQ(characters.size(), 15u);
    EXPECT_TRUE(characters.contains("NumpadDecimal"));
    EXPECT_TRUE(characters.contains("NumpadAdd"));
    EXPECT_FALSE(characters.contains("NumpadEnter"));
    EXPECT_FALSE(characters.contains("Home"));
}

TEST(PcKeysTest, TypedTextBecomesCodePage437) {
    struct TextCase {
        std::string utf8;
        std::string codes;
    };
    // clang-format off
    const std::vector<TextCase> cases = {
        {"a", "a"},
        {"Z", "Z"},
        {" ", " "},
        {"~", "~"},
        {"\xc3\xa9", "\x82"},          // e acute
        {"\xc3\x84", "\x8e"},          // A umlaut
        {"\xc3\xbc", "\x81"},          // u umlaut
        {"\xc2\xb0", "\xf8"},          // degree sign
        {"\xce\xb1", "\xe0"},          // alpha
        {"\xe2\x96\x88", "\xdb"},      // full block
        {"\xe2\x94\xb4", "\xc1"},      // box piece, stem upwards
        {"\xc2\xa0", "\xff"},          // no-break space
        {"\xc4\x8d", "c"},             // c caron: not in the code page, its base letter
        {"\xe2\x82\xac", "EUR"},        // euro sign: spelled out
        {"\xf0\x9f\x98\x80", ""},      // emoji: nothing to spell it with
        {"a\xc4\x8d" "b\xc5\xaf", "acbu"},  // a phone keyboard's or a paste's whole word
        {"\xff" "a", "a"},            // broken UTF-8 is dropped byte by byte
        {"\xc3", ""},
        {"\x7f", ""},
        {"a\nb\r", "ab"},             // a pasted line end is no Enter
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(codesForTypedText(c.utf8), c.codes) << c.utf8;
}

}  // namespace
