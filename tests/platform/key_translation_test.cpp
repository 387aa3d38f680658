/*
 * Checks how SDL key events become strings of character codes. codesForKeyDown() judges one key
 * press by itself, while KeyTranslator also remembers a press so that the text event following it
 * does not deliver the same character twice.
 */
#include "platform/backends/sdl/key_translation.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The braces make a string of two characters; a plain literal starting with the zero byte would
// end there and come out empty.
std::string two(char scan) { return std::string{'\0', scan}; }

// The keycode is made from the scancode, so for Enter it is not SDL's usual '\r', and a lookup by
// keycode would miss it.
KeyDown key(SDL_Scancode scancode, bool numLock = false, bool alt = false) {
    return KeyDown{scancode, SDL_SCANCODE_TO_KEYCODE(scancode), numLock, alt};
}

struct KeyCase {
    const char* what;
    KeyDown key;
    std::string codes;
};

// The keys come from the shared key table (tests/platform/pc_keys_test.cpp); here only
// that the window finds them by SDL's scancodes, and what is the window's own.
TEST(KeyTranslationTest, KeyDownEventsFindTheirKeysByScancode) {
    // clang-format off
    const std::vector<KeyCase> cases = {
        {"Enter", key(SDL_SCANCODE_RETURN), "\r"},
        {"keypad Enter", key(SDL_SCANCODE_KP_ENTER), "\r"},
        {"Esc", key(SDL_SCANCODE_ESCAPE), "\x1b"},
        {"Home", key(SDL_SCANCODE_HOME), two('G')},
        {"Down", key(SDL_SCANCODE_DOWN), two('P')},
        {"Insert", key(SDL_SCANCODE_INSERT), two('R')},
        {"F1", key(SDL_SCANCODE_F1), two(';')},
        {"F10", key(SDL_SCANCODE_F10), two('D')},
        {"F11 means nothing", key(SDL_SCANCODE_F11), ""},
        {"letters come as text", key(SDL_SCANCODE_A), ""},
        {"blank comes as text", key(SDL_SCANCODE_SPACE), ""},
        {"shift alone", key(SDL_SCANCODE_LSHIFT), ""},
        {"Alt+Enter switches the screen", key(SDL_SCANCODE_RETURN, false, true), ""},
        {"keypad + without NumLock", key(SDL_SCANCODE_KP_PLUS), "+"},
        {"keypad 8 without NumLock is Up", key(SDL_SCANCODE_KP_8), two('H')},
        {"keypad 8 with NumLock", key(SDL_SCANCODE_KP_8, true), "8"},
        {"keypad . is Delete", key(SDL_SCANCODE_KP_PERIOD), two('S')},
        {"keypad . with NumLock", key(SDL_SCANCODE_KP_PERIOD, true), "."},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(codesForKeyDown(c.key), c.codes) << c.what;
    // Alt with either Enter key is the toggle, whatever NumLock says; Enter without Alt stays an
    // ordinary key.
    EXPECT_TRUE(isFullScreenToggle(key(SDL_SCANCODE_RETURN, false, true)));
    EXPECT_TRUE(isFullScreenToggle(key(SDL_SCANCODE_KP_ENTER, true, true)));
    EXPECT_FALSE(isFullScreenToggle(key(SDL_SCANCODE_RETURN)));
}

TEST(KeyTranslationTest, KeypadTextIsNotRepeated) {
    // One translator serves the whole sequence, so the order of the calls matters.
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_PLUS, true)), "+");
    EXPECT_EQ(translator.textInput("+"), "");
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_PERIOD, true)), ".");
    // The text after a keypad key is dropped even when it differs from the code given, as with a
    // layout whose decimal key types a comma.
    EXPECT_EQ(translator.textInput(","), "");
    // An ordinary key's text comes through, also after a keypad key without text.
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_8)), two('H'));
    // No text follows this "5", so the next key press must end the wait for it, or the "+" below
    // would be lost.
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_KP_5)), "5");
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_EQUALS)), "");
    EXPECT_EQ(translator.textInput("+"), "+");
    EXPECT_EQ(translator.textInput("x"), "x");
    // Enter gives a code too, but is no keypad character, so the text after it is kept.
    EXPECT_EQ(translator.keyDown(key(SDL_SCANCODE_RETURN)), "\r");
    EXPECT_EQ(translator.textInput("5"), "5");
}

}  // namespace
