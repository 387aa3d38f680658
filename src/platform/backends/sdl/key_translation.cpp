#include "platform/backends/sdl/key_translation.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include "platform/text/pc_keys.h"

// SDL's scancodes are the USB usages the shared key table names its keys by.
static_assert(SDL_SCANCODE_HOME == 0x4A && SDL_SCANCODE_KP_PERIOD == 0x63 &&
              SDL_SCANCODE_F10 == 0x43);

bool isFullScreenToggle(const KeyDown& key) {
    return key.alt &&
           (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER);
}

std::string codesForKeyDown(const KeyDown& key) {
    if (isFullScreenToggle(key)) return {};
    const PcKey* pc = pcKeyByUsage(key.scancode);
    if (pc == nullptr) return {};
    return std::string(key.numLock ? pc->numLockCodes : pc->codes);
}

std::string KeyTranslator::keyDown(const KeyDown& key) {
    std::string codes = codesForKeyDown(key);
    const PcKey* pc = pcKeyByUsage(key.scancode);
    keypadCharacterGiven_ = codes.size() == 1 && pc != nullptr && isKeypadCharacter(*pc);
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
    return codesForTypedText(utf8);
}
