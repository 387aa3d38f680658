#pragma once
// How SDL key events become the program's key codes, kept apart from SDL itself so that
// it can be tested as a table.

#include <cstdint>
#include <string>
#include <string_view>

// A key-down event reduced to what the translation needs: the SDL scancode, the SDL
// keycode, whether NumLock is on (for the keypad's digit keys: whether the key typed
// its digit) and whether Alt is held.
struct KeyDown {
    int scancode;
    int keycode;
    bool numLock;
    bool alt;
};

// The codes one key-down event gives, from the shared key table (empty when the key is
// left to text input or means nothing to the program): e.g. "\r" for Enter, "\0H" for Up.
std::string codesForKeyDown(const KeyDown& key);

// Alt+Enter switches between the window and full screen; it gives no codes.
bool isFullScreenToggle(const KeyDown& key);

// The two event kinds in the order SDL delivers them. The keypad's character keys give
// their codes from the key-down event; the text-input event the same key produces
// right after is dropped so that the character does not come twice (or, in layouts
// where the keypad's "." types ",", as another character).
class KeyTranslator {
  public:
    std::string keyDown(const KeyDown& key);
    // The text's codes as codesForTypedText gives them.
    std::string textInput(std::string_view utf8);

  private:
    bool keypadCharacterGiven_ = false;
};
