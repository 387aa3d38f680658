/*
 * Holds a constant table of the keys with codes of their own and finds entries in it by name or by
 * usage; typed text takes a separate path, through UTF-8 decoding and code page conversion. Codes
 * that begin with a zero byte are written as sv literals, since a plain literal would end at that
 * byte and lose the rest.
 */
#include "platform/text/pc_keys.h"

#include "platform/text/cp437.h"
#include "platform/text/transliteration.h"

namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr PcKey keys[] = {
    {"Enter", 0x28, "\r", "\r"},           {"NumpadEnter", 0x58, "\r", "\r"},
    {"Escape", 0x29, "\x1b", "\x1b"},      {"Backspace", 0x2A, "\b", "\b"},
    {"Tab", 0x2B, "\t", "\t"},
    {"Home", 0x4A, "\0G"sv, "\0G"sv},      {"ArrowUp", 0x52, "\0H"sv, "\0H"sv},
    {"PageUp", 0x4B, "\0I"sv, "\0I"sv},    {"ArrowLeft", 0x50, "\0K"sv, "\0K"sv},
    {"ArrowRight", 0x4F, "\0M"sv, "\0M"sv}, {"End", 0x4D, "\0O"sv, "\0O"sv},
    {"ArrowDown", 0x51, "\0P"sv, "\0P"sv}, {"PageDown", 0x4E, "\0Q"sv, "\0Q"sv},
    {"Insert", 0x49, "\0R"sv, "\0R"sv},    {"Delete", 0x4C, "\0S"sv, "\0S"sv},
    // F1 to F10 give 0 and ';' to 'D'; the program reads F1, F2 and F4.
    {"F1", 0x3A, "\0;"sv, "\0;"sv},        {"F2", 0x3B, "\0<"sv, "\0<"sv},
    {"F3", 0x3C, "\0="sv, "\0="sv, true},  {"F4", 0x3D, "\0>"sv, "\0>"sv},
    {"F5", 0x3E, "\0?"sv, "\0?"sv, true},  {"F6", 0x3F, "\0@"sv, "\0@"sv, true},
    {"F7", 0x40, "\0A"sv, "\0A"sv, true},  {"F8", 0x41, "\0B"sv, "\0B"sv, true},
    {"F9", 0x42, "\0C"sv, "\0C"sv, true},  {"F10", 0x43, "\0D"sv, "\0D"sv, true},
    // The keypad keys that give their character whatever NumLock says: the program
    // changes values with them.
    {"NumpadAdd", 0x57, "+", "+"},         {"NumpadSubtract", 0x56, "-", "-"},
    {"NumpadMultiply", 0x55, "*", "*"},    {"NumpadDivide", 0x54, "/", "/"},
    {"Numpad5", 0x5D, "5", "5"},
    // The keypad's other keys: cursor keys with NumLock off, digits with it on.
    {"Numpad7", 0x5F, "\0G"sv, "7"},       {"Numpad8", 0x60, "\0H"sv, "8"},
    {"Numpad9", 0x61, "\0I"sv, "9"},       {"Numpad4", 0x5C, "\0K"sv, "4"},
    {"Numpad6", 0x5E, "\0M"sv, "6"},       {"Numpad1", 0x59, "\0O"sv, "1"},
    {"Numpad2", 0x5A, "\0P"sv, "2"},       {"Numpad3", 0x5B, "\0Q"sv, "3"},
    {"Numpad0", 0x62, "\0R"sv, "0"},       {"NumpadDecimal", 0x63, "\0S"sv, "."},
};
// clang-format on

}  // namespace

std::span<const PcKey> pcKeys() { return keys; }

// The codes cannot serve to find a key, because several keys share them: Home and Numpad7 both
// give "\0G". The pointer refers to the static table and stays valid for the whole run.
const PcKey* pcKeyByCode(std::string_view code) {
    for (const PcKey& key : keys) {
        if (key.code == code) return &key;
    }
    return nullptr;
}

const PcKey* pcKeyByUsage(int usage) {
    for (const PcKey& key : keys) {
        if (key.usage == usage) return &key;
    }
    return nullptr;
}

// The length test alone would let NumpadEnter through, whose single code is "\r"; the comparison
// with a space keeps it out. Numpad7 passes with "7".
bool isKeypadCharacter(const PcKey& key) {
    return key.code.starts_with("Numpad") && key.numLockCodes.size() == 1 &&
           key.numLockCodes[0] > ' ';
}

std::string codesForTypedText(std::string_view utf8) {
    std::string codes;
    // The loop has no step of its own: the decoder moves i forward by at least one byte, even on
    // malformed input, so it always ends.
    for (std::size_t i = 0; i < utf8.size();) {
        bool valid = false;
        const char32_t c = nextUtf8Character(utf8, i, valid);
        if (!valid) continue;
        // May add no code, one, or several: "€" adds the three of EUR.
        codes += cp437ForTypedCharacter(c);
    }
    return codes;
}
