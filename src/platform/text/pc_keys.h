#pragma once
// The keys of the PC keyboard that give codes of their own rather than typed text, in
// one table for every back end: the window finds a key by its USB usage (SDL's scancodes
// are those numbers), the page by its KeyboardEvent `code` name.

#include <span>
#include <string>
#include <string_view>

struct PcKey {
    std::string_view code;  // the browser's KeyboardEvent.code, e.g. "ArrowUp"
    int usage;              // USB HID keyboard usage, e.g. 0x52 for Up
    // The codes the key gives: a key without a character as 0 and its scan code ("\0H"),
    // Enter as "\r". A keypad key gives `numLockCodes` instead while NumLock types
    // digits; for the keys that do not depend on NumLock both are the same.
    std::string_view codes;
    std::string_view numLockCodes;
    // The function keys the program does not read belong to the browser in the page
    // (F5 reloads); the window gives their codes.
    bool browserOwns = false;
};

std::span<const PcKey> pcKeys();
// The key of that name or usage; nullptr for a key that types text or means nothing.
const PcKey* pcKeyByCode(std::string_view code);
const PcKey* pcKeyByUsage(int usage);
// The codes of a keypad key that types a character: its codes are one character with
// NumLock on (the keypad's digits, "." and its operators).
bool isKeypadCharacter(const PcKey& key);

// The codes typed text gives, from a key's text, an input method, a phone's keyboard or
// a paste: its UTF-8 in code page 437, a character the code page lacks transliterated
// (č as c, € as EUR) or, without a transliteration, dropped; control characters and
// malformed bytes give nothing.
std::string codesForTypedText(std::string_view utf8);
