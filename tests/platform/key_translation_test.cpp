#include "platform/backends/sdl/key_translation.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string two(char scan) { return std::string{'\0', scan}; }

KeyDown key(SDL_Scancode scancode, bool numLock = false, bool alt = false) {
    return KeyDown{scancode, SDL_SCANCODE_TO_KEYCODE(scancode), numLock, alt};
}

struct KeyCase {
    const char* what;
    KeyDown key;
    std::string codes;
};

TEST(KeyTranslationTest, KeyDownEventsGiveTheirCodes) {
    // clang-format off
    const std::vector<KeyCase> cases = {
        {"Enter", key(SDL_SCANCODE_RETURN), "\r"},
        {"keypad Enter", key(SDL_SCANCODE_KP_ENTER), "\r"},
        {"Esc", key(SDL_SCANCODE_ESCAPE), "\x1b"},
        {"Backspace", key(SDL_SCANCODE_BACKSPACE), "\b"},
        {"Tab", key(SDL_SCANCODE_TAB), "\t"},
        {"Home", key(SDL_SCANCODE_HOME), two('G')},
        {"Up", key(SDL_SCANCODE_UP), two('H')},
        {"PgUp", key(SDL_SCANCODE_PAGEUP), two('I')},
        {"Left", key(SDL_SCANCODE_LEFT), two('K')},
        {"Right", key(SDL_SCANCODE_RIGHT), two('M')},
        {"End", key(SDL_SCANCODE_END), two('O')},
        {"Down", key(SDL_SCANCODE_DOWN), two('P')},
        {"PgDn", key(SDL_SCANCODE_PAGEDOWN), two('Q')},
        {"Insert", key(SDL_SCANCODE_INSERT), two('R')},
        {"Delete", key(SDL_SCANCODE_DELETE), two('S')},
        {"F1", key(SDL_SCANCODE_F1), two(';')},
        {"F2", key(SDL_SCANCODE_F2), two('<')},
        {"F3", key(SDL_SCANCODE_F3), two('=')},
        {"F4", key(SDL_SCANCODE_F4), two('>')},
        {"F5", key(SDL_SCANCODE_F5), two('?')},
        {"F10", key(SDL_SCANCODE_F10), two('D')},
        {"F11 means nothing", key(SDL_SCANCODE_F11), ""},
        {"letters come as text", key(SDL_SCANCODE_A), ""},
        {"blank comes as text", key(SDL_SCANCODE_SPACE), ""},
        {"shift alone", key(SDL_SCANCODE_LSHIFT), ""},
        {"Alt+Enter switches the screen", key(SDL_SCANCODE_RETURN, false, true), ""},
        {"keypad + without NumLock", key(SDL_SCANCODE_KP_PLUS), "+"},
        {"keypad + with NumLock", key(SDL_SCANCODE_KP_PLUS, true), "+"},
        {"keypad -", key(SDL_SCANCODE_KP_MINUS), "-"},
        {"keypad * with NumLock", key(SDL_SCANCODE_KP_MULTIPLY, true), "*"},
        {"keypad /", key(SDL_SCANCODE_KP_DIVIDE), "/"},
        {"keypad 5 without NumLock", key(SDL_SCANCODE_KP_5), "5"},
        {"keypad 5 with NumLock", key(SDL_SCANCODE_KP_5, true), "5"},
        {"keypad 8 without NumLock is Up", key(SDL_SCANCODE_KP_8), two('H')},
        {"keypad 8 with NumLock", key(SDL_SCANCODE_KP_8, true), "8"},
        {"keypad 7 is Home", key(SDL_SCANCODE_KP_7), two('G')},
        {"keypad 9 is PgUp", key(SDL_SCANCODE_KP_9), two('I')},
        {"keypad 4 is Left", key(SDL_SCANCODE_KP_4), two('K')},
        {"keypad 6 is Right", key(SDL_SCANCODE_KP_6), two('M')},
        {"keypad 1 is End", key(SDL_SCANCODE_KP_1), two('O')},
        {"keypad 2 is Down", key(SDL_SCANCODE_KP_2), two('P')},
        {"keypad 3 is PgDn", key(SDL_SCANCODE_KP_3), two('Q')},
        {"keypad . is Delete", key(SDL_SCANCODE_KP_PERIOD), two('S')},
        {"keypad 0 with NumLock", key(SDL_SCANCODE_KP_0, true), "0"},
        {"keypad 0 without NumLock is Insert", key(SDL_SCANCODE_KP_0), two('R')},
        {"keypad . with NumLock", key(SDL_SCANCODE_KP_PERIOD, true), "."},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(codesForKeyDown(c.key), c.codes) << c.what;
    EXPECT_TRUE(isFullScreenToggle(key(SDL_SCANCODE_RETURN, false, true)));
    EXPECT_TRUE(isFullScreenToggle(key(SDL_SCANCODE_KP_ENTER, true, true)));
    EXPECT_FALSE(isFullScreenToggle(key(SDL_SCANCODE_RETURN)));
}

TEST(KeyTranslationTest, TextInputBecomesCodePage437) {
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
        {"a\xc4\x8d" "b\xc5\xaf", "acbu"},
        {"\xff" "a", "a"},            // broken UTF-8 is dropped byte by byte
        {"\xc3", ""},
        {"\x7f", ""},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(codesForTextInput(c.utf8), c.codes) << c.utf8;
}

TEST(KeyTranslationTest, KeypadTextIsNotRepeated) {
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_PLUS, true)), "+");
    EXPECT_EQ(translator.textInput("+"), "");
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_PERIOD, true)), ".");
    EXPECT_EQ(translator.textInput(","), "");
    // An ordinary key's text comes through, also after a keypad key without text.
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_8)), two('H'));
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_5)), "5");
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_EQUALS)), "");
    EXPECT_EQ(translator.textInput("+"), "+");
    EXPECT_EQ(translator.textInput("x"), "x");
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_RETURN)), "\r");
    EXPECT_EQ(translator.textInput("5"), "5");
}

}  // namespace
