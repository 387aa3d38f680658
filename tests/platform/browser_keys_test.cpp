#include "platform/backends/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/plain_letters.h"
#include "platform/text/transliteration.h"

namespace {

std::string two(char scan) { return std::string{'\0', scan}; }

struct BrowserCase {
    BrowserKey key;
    std::string codes;
};

BrowserKey plain(const char* code, const char* key) { return BrowserKey{code, key}; }

TEST(BrowserKeysTest, KeysGiveTheCodesOfTheWindow) {
    BrowserKey ctrlC = plain("KeyC", "c");
    ctrlC.control = true;
    BrowserKey altLeft = plain("ArrowLeft", "ArrowLeft");
    altLeft.alt = true;
    BrowserKey metaR = plain("KeyR", "r");
    metaR.meta = true;
    BrowserKey altGraph = plain("KeyQ", "\\");  // AltGr reported as Ctrl+Alt
    altGraph.alt = altGraph.control = true;
    const std::vector<BrowserCase> cases = {
        // The keys come from the shared key table (tests/platform/pc_keys_test.cpp);
        // here only that the page finds them by `code` and what is the page's own.
        {plain("Enter", "Enter"), "\r"},
        {plain("ArrowUp", "ArrowUp"), two('H')},
        {plain("Insert", "Insert"), two('R')},
        {plain("F4", "F4"), two('>')},
        // The browser's own function keys stay the browser's.
        {plain("F5", "F5"), ""},
        {plain("F12", "F12"), ""},
        // The keypad keys: what `key` names says whether NumLock typed.
        {plain("Numpad5", "Clear"), "5"},
        {plain("Numpad7", "7"), "7"},
        {plain("Numpad7", "Home"), two('G')},
        {plain("NumpadDecimal", ","), "."},
        {plain("NumpadDecimal", "Delete"), two('S')},
        // The page's key bar names its keys by what they type.
        {plain("+", "+"), "+"},
        {plain("/", "/"), "/"},
        // Typed characters, as the window's text input converts them.
        {plain("KeyA", "a"), "a"},
        {plain("KeyA", "A"), "A"},
        {plain("Space", " "), " "},
        {plain("Digit4", "\xc4\x8d"), "c"},      // c caron on a Czech keyboard
        {plain("Digit2", "\xc4\x9b"), "e"},      // e caron
        {plain("Digit0", "\xc3\xa9"), "\x82"},   // e acute is in the code page
        {plain("KeyE", "\xe2\x82\xac"), "EUR"},  // euro sign, spelled out
        {plain("KeyA", "\xe4\xb8\xad"), ""},     // a Chinese character: nothing
        {plain("ShiftLeft", "Shift"), ""},
        {plain("BracketLeft", "Dead"), ""},
        // Shortcuts are the browser's; AltGr still types.
        {ctrlC, ""},
        {altLeft, ""},
        {metaR, ""},
        {altGraph, "\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codesForBrowserKey(c.key), c.codes) << c.key.code << " " << c.key.key;
        EXPECT_FALSE(isBrowserFullScreenToggle(c.key)) << c.key.code;
    }
}

TEST(BrowserKeysTest, AltEnterTogglesFullScreenAndGivesNoCodes) {
    for (const char* code : {"Enter", "NumpadEnter"}) {
        BrowserKey key = plain(code, "Enter");
        key.alt = true;
        EXPECT_TRUE(isBrowserFullScreenToggle(key)) << code;
        EXPECT_EQ(codesForBrowserKey(key), "") << code;
    }
}

TEST(PlainLettersTest, TheTableSpellsAsTheDesktopsLibrary) {
    for (const PlainLetter& letter : plainLetters()) {
        EXPECT_EQ(plainLetterFor(letter.character), letter.spelling);
        EXPECT_EQ(cp437ForTypedCharacter(letter.character), letter.spelling)
            << "U+" << std::hex << static_cast<unsigned>(letter.character);
    }
    EXPECT_EQ(plainLetterFor(U'x'), "");
}

}  // namespace
