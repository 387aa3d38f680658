#pragma once
// How a browser's key-down events become the program's key codes, the same codes the
// SDL window gives for the same keys. Kept apart from the page so that it can be tested
// as a table on the desktop.

#include <string>

// A KeyboardEvent reduced to what the translation needs: its physical key (`code`, e.g.
// "ArrowUp", "Numpad7", "KeyA"), what it typed (`key`, e.g. "a", "č", "Home", "Dead")
// and the modifiers held.
struct BrowserKey {
    std::string code;
    std::string key;
    bool alt = false;
    bool control = false;
    bool meta = false;
};

// The codes the key gives: empty when the key means nothing to the program or belongs
// to the browser (its shortcuts with Ctrl, Alt or the system key, and the function keys
// other than F1, F2 and F4), which the page then leaves to the browser. Printable
// characters go through the same conversion as the window's text input.
std::string codesForBrowserKey(const BrowserKey& key);

// Alt+Enter: full screen on and off; it gives no codes.
bool isBrowserFullScreenToggle(const BrowserKey& key);
