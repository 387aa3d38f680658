#pragma once
// A headless screen fed from a key script, for running one editor or page in a test,
// and a way to ask which text a snapshot shows at a place.

#include <string>
#include <string_view>

#include "platform/backends/script/script_backend.h"
#include "platform/graphics/surface.h"

class ScriptedScreen {
  public:
    // Starts graphics on a script back end with these keys and sets the page text style
    // (size 1, centred both ways). The document is reset to its defaults, the menu state
    // cleared and freeTextInput set, as at the start of the program's main loop.
    explicit ScriptedScreen(std::string keys);
    ~ScriptedScreen();
    ScriptedScreen(const ScriptedScreen&) = delete;
    ScriptedScreen& operator=(const ScriptedScreen&) = delete;

    ScriptBackend& backend() { return backend_; }
    // The screen as it was at the last key wait.
    const Surface& lastShot() const { return backend_.snapshots().back(); }
    // Whether every key of the script was read.
    bool allKeysUsed() const;

  private:
    ScriptBackend backend_;
    std::size_t keyCount_;
};

// Runs the operation; true if it returned by itself, false if the script ran out while
// it still waited for a key.
template <class Operation>
bool returnsBeforeScriptEnds(Operation operation) {
    try {
        operation();
        return true;
    } catch (const ScriptEnded&) {
        return false;
    }
}

// Whether, in the box a size-1 text centred on (x, y) takes, the pixels of this colour
// in the shot are exactly the pixels the text lights when drawn in that colour. It draws
// on the live screen, so call it only after the run.
bool showsText(const Surface& shot, int x, int y, std::string_view text, int colour);
