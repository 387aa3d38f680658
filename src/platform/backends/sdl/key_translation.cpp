#include "platform/backends/sdl/key_translation.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include "platform/text/cp437.h"
#include "platform/text/transliteration.h"

namespace {

std::string twoPart(char scan) { return std::string{'\0', scan}; }

// Keys without a character: the scan codes of the PC keyboard.
std::string cursorBlock(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_HOME: return twoPart('G');
        case SDL_SCANCODE_UP: return twoPart('H');
        case SDL_SCANCODE_PAGEUP: return twoPart('I');
        case SDL_SCANCODE_LEFT: return twoPart('K');
        case SDL_SCANCODE_RIGHT: return twoPart('M');
        case SDL_SCANCODE_END: return twoPart('O');
        case SDL_SCANCODE_DOWN: return twoPart('P');
        case SDL_SCANCODE_PAGEDOWN: return twoPart('Q');
        case SDL_SCANCODE_INSERT: return twoPart('R');
        case SDL_SCANCODE_DELETE: return twoPart('S');
        default: return {};
    }
}

// The keypad keys that always give their character, whatever NumLock says: the program
// uses them to change values.
char keypadOperator(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_KP_PLUS: return '+';
        case SDL_SCANCODE_KP_MINUS: return '-';
        case SDL_SCANCODE_KP_MULTIPLY: return '*';
        case SDL_SCANCODE_KP_DIVIDE: return '/';
        case SDL_SCANCODE_KP_5: return '5';
        default: return 0;
    }
}

struct KeypadKey {
    int scancode;
    char digit;          // with NumLock on
    int cursorScancode;  // with NumLock off
};

// clang-format off
constexpr KeypadKey keypadKeys[] = {
    {SDL_SCANCODE_KP_7, '7', SDL_SCANCODE_HOME},     {SDL_SCANCODE_KP_8, '8', SDL_SCANCODE_UP},
    {SDL_SCANCODE_KP_9, '9', SDL_SCANCODE_PAGEUP},   {SDL_SCANCODE_KP_4, '4', SDL_SCANCODE_LEFT},
    {SDL_SCANCODE_KP_6, '6', SDL_SCANCODE_RIGHT},    {SDL_SCANCODE_KP_1, '1', SDL_SCANCODE_END},
    {SDL_SCANCODE_KP_2, '2', SDL_SCANCODE_DOWN},     {SDL_SCANCODE_KP_3, '3', SDL_SCANCODE_PAGEDOWN},
    {SDL_SCANCODE_KP_0, '0', SDL_SCANCODE_INSERT},   {SDL_SCANCODE_KP_PERIOD, '.', SDL_SCANCODE_DELETE},
};
// clang-format on

const KeypadKey* keypadKey(int scancode) {
    for (const KeypadKey& key : keypadKeys) {
        if (key.scancode == scancode) return &key;
    }
    return nullptr;
}

}  // namespace

bool isFullScreenToggle(const KeyDown& key) {
    return key.alt &&
           (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER);
}

std::string codesForKeyDown(const KeyDown& key) {
    if (isFullScreenToggle(key)) return {};
    switch (key.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return "\r";
        case SDL_SCANCODE_ESCAPE: return "\x1b";
        case SDL_SCANCODE_BACKSPACE: return "\b";
        case SDL_SCANCODE_TAB: return "\t";
        default: break;
    }
    if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F10)
        return twoPart(static_cast<char>(';' + (key.scancode - SDL_SCANCODE_F1)));
    if (const char c = keypadOperator(key.scancode)) return std::string(1, c);
    if (const KeypadKey* pad = keypadKey(key.scancode))
        return key.numLock ? std::string(1, pad->digit) : cursorBlock(pad->cursorScancode);
    return cursorBlock(key.scancode);
}

std::string codesForTextInput(std::string_view utf8) {
    std::string codes;
    for (std::size_t i = 0; i < utf8.size();) {
        bool valid = false;
        const char32_t c = nextUtf8Character(utf8, i, valid);
        if (!valid) continue;
        codes += cp437ForTypedCharacter(c);
    }
    return codes;
}

std::string KeyTranslator::keyDown(const KeyDown& key) {
    std::string codes = codesForKeyDown(key);
    const bool keypadCharacter = codes.size() == 1 && (keypadOperator(key.scancode) != 0 ||
                                                       keypadKey(key.scancode) != nullptr);
    keypadCharacterGiven_ = keypadCharacter;
    return codes;
}

std::string KeyTranslator::textInput(std::string_view utf8) {
    // The text of a keypad key comes right after its key-down, before any other key's
    // key-down; whatever it says (some layouts give "," for the keypad's "."), it is the
    // same key again.
    if (keypadCharacterGiven_) {
        keypadCharacterGiven_ = false;
        return {};
    }
    return codesForTextInput(utf8);
}
