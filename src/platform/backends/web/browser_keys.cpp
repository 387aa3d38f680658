#include "platform/backends/web/browser_keys.h"

#include <string_view>

#include "platform/text/cp437.h"
#include "platform/text/pc_keys.h"

namespace {

// The one character `key` types, or nothing when it names a key ("Home", "Dead",
// "Shift") rather than a character: exactly one UTF-8 sequence.
bool isOneCharacter(std::string_view key) {
    std::size_t next = 0;
    bool valid = false;
    if (!key.empty()) nextUtf8Character(key, next, valid);
    return valid && next == key.size();
}

std::string typedCodes(std::string_view key) {
    return isOneCharacter(key) ? codesForTypedText(key) : std::string{};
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
    if (const PcKey* pc = pcKeyByCode(key.code)) {
        if (pc->browserOwns) return {};
        // With NumLock on a keypad key types its digit (or the layout's decimal sign).
        return std::string(isOneCharacter(key.key) ? pc->numLockCodes : pc->codes);
    }
    // Only a key that types a character gives codes; F3, Shift or a dead key name a key.
    if (!isOneCharacter(key.key)) return {};
    return typedCodes(key.key);
}
