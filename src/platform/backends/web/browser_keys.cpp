#include "platform/backends/web/browser_keys.h"

#include <string_view>

#include "platform/text/cp437.h"
#include "platform/text/transliteration.h"

namespace {

std::string twoPart(char scan) { return std::string{'\0', scan}; }

struct NamedKey {
    std::string_view code;
    std::string_view codes;
};

using namespace std::string_view_literals;

// clang-format off
// Keys without a character, by physical key: the PC keyboard's scan codes.
constexpr NamedKey namedKeys[] = {
    {"Enter", "\r"}, {"NumpadEnter", "\r"}, {"Escape", "\x1b"}, {"Backspace", "\b"},
    {"Tab", "\t"},
    {"Home", "\0G"sv}, {"ArrowUp", "\0H"sv}, {"PageUp", "\0I"sv}, {"ArrowLeft", "\0K"sv},
    {"ArrowRight", "\0M"sv}, {"End", "\0O"sv}, {"ArrowDown", "\0P"sv}, {"PageDown", "\0Q"sv},
    {"Insert", "\0R"sv}, {"Delete", "\0S"sv},
    // The function keys the program uses; the others stay the browser's (F5 reloads).
    {"F1", "\0;"sv}, {"F2", "\0<"sv}, {"F4", "\0>"sv},
    // The keypad keys that give their character whatever NumLock says.
    {"NumpadAdd", "+"}, {"NumpadSubtract", "-"}, {"NumpadMultiply", "*"},
    {"NumpadDivide", "/"}, {"Numpad5", "5"},
};

// The keypad's other keys: a digit with NumLock on, a cursor key with it off.
struct KeypadKey {
    std::string_view code;
    char character;
    char scan;
};
constexpr KeypadKey keypadKeys[] = {
    {"Numpad7", '7', 'G'}, {"Numpad8", '8', 'H'}, {"Numpad9", '9', 'I'},
    {"Numpad4", '4', 'K'}, {"Numpad6", '6', 'M'},
    {"Numpad1", '1', 'O'}, {"Numpad2", '2', 'P'}, {"Numpad3", '3', 'Q'},
    {"Numpad0", '0', 'R'}, {"NumpadDecimal", '.', 'S'},
};
// clang-format on

// The one character `key` types, or nothing when it names a key ("Home", "Dead",
// "Shift") rather than a character: exactly one UTF-8 sequence.
bool oneCharacter(std::string_view key, char32_t& character) {
    std::size_t next = 0;
    bool valid = false;
    if (!key.empty()) character = nextUtf8Character(key, next, valid);
    return valid && next == key.size();
}

bool isOneCharacter(std::string_view key) {
    char32_t character = 0;
    return oneCharacter(key, character);
}

std::string typedCodes(std::string_view key) {
    char32_t character = 0;
    return oneCharacter(key, character) ? cp437ForTypedCharacter(character) : std::string{};
}

}  // namespace

bool isBrowserFullScreenToggle(const BrowserKey& key) {
    return key.alt && !key.control && !key.meta &&
           (key.code == "Enter" || key.code == "NumpadEnter");
}

std::string codesForBrowserKey(const BrowserKey& key) {
    // Every combination with Ctrl, Alt or the system key is a browser shortcut (Alt+Left
    // goes back, Ctrl+W closes the tab), but AltGr types characters on many layouts, and
    // some systems report it as Ctrl+Alt.
    if (key.alt && key.control && isOneCharacter(key.key)) return typedCodes(key.key);
    if (key.alt || key.control || key.meta) return {};
    for (const NamedKey& named : namedKeys) {
        if (named.code == key.code) return std::string(named.codes);
    }
    for (const KeypadKey& pad : keypadKeys) {
        // With NumLock on the key types its digit (or the layout's decimal sign).
        if (pad.code == key.code)
            return isOneCharacter(key.key) ? std::string(1, pad.character) : twoPart(pad.scan);
    }
    // Only a key that types a character gives codes; F3, Shift or a dead key name a key.
    if (!isOneCharacter(key.key)) return {};
    return typedCodes(key.key);
}
