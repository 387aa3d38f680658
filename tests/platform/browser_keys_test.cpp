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
        {plain("Enter", "Enter"), "\r"},
        {plain("NumpadEnter", "Enter"), "\r"},
        {plain("Escape", "Escape"), "\x1b"},
        {plain("Backspace", "Backspace"), "\b"},
        {plain("Tab", "Tab"), "\t"},
        {plain("Home", "Home"), two('G')},
        {plain("ArrowUp", "ArrowUp"), two('H')},
        {plain("PageUp", "PageUp"), two('I')},
        {plain("ArrowLeft", "ArrowLeft"), two('K')},
        {plain("ArrowRight", "ArrowRight"), two('M')},
        {plain("End", "End"), two('O')},
        {plain("ArrowDown", "ArrowDown"), two('P')},
        {plain("PageDown", "PageDown"), two('Q')},
        {plain("Insert", "Insert"), two('R')},
        {plain("Delete", "Delete"), two('S')},
        {plain("F1", "F1"), two(';')},
        {plain("F2", "F2"), two('<')},
        {plain("F4", "F4"), two('>')},
        // The browser's own function keys stay the browser's.
        {plain("F5", "F5"), ""},
        {plain("F12", "F12"), ""},
        // The keypad's operators and 5 whatever NumLock says (key shows which).
        {plain("NumpadAdd", "+"), "+"},
        {plain("NumpadSubtract", "-"), "-"},
        {plain("NumpadMultiply", "*"), "*"},
        {plain("NumpadDivide", "/"), "/"},
        {plain("Numpad5", "5"), "5"},
        {plain("Numpad5", "Clear"), "5"},
        // The other keypad keys: digits with NumLock on, cursor keys with it off.
        {plain("Numpad7", "7"), "7"},
        {plain("Numpad7", "Home"), two('G')},
        {plain("Numpad8", "ArrowUp"), two('H')},
        {plain("Numpad3", "PageDown"), two('Q')},
        {plain("Numpad0", "Insert"), two('R')},
        {plain("NumpadDecimal", ","), "."},
        {plain("NumpadDecimal", "Delete"), two('S')},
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
