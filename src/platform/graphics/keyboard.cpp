#include "platform/graphics/keyboard.h"

#include "platform/graphics/backend.h"
#include "platform/graphics/pointer.h"
#include "platform/graphics/surface.h"
#include "platform/runtime/halt.h"

unsigned char ReadKey() {
    Backend* backend = activeBackend();
    // Without a back end there is no keyboard at all; waiting would never end.
    if (backend == nullptr) haltProgram(1);
    const unsigned char key = backend->waitForKey(screenSurface());
    // What a click meant belongs to the screen that asked for this key.
    forgetPointerKeys();
    return key;
}

unsigned char UpCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    return c;
}

void Delay(unsigned milliseconds) {
    // Nothing is shown without a back end, so there is nothing to wait for either.
    if (Backend* backend = activeBackend()) backend->delay(screenSurface(), milliseconds);
}

std::string readKeyboardLine() {
    std::string line;
    for (;;) {
        // A click ends the line as Enter does.
        offerPointerKeys(wholeScreen, PointerAction::Click, std::string(1, keyEnter));
        const unsigned char key = ReadKey();
        if (key == keyEnter) return line;
        if (key == keyBackspace) {
            if (!line.empty()) line.pop_back();
            continue;
        }
        if (key == 0) {
            // A key without a character: both its codes are read, neither is text.
            ReadKey();
            continue;
        }
        line.push_back(static_cast<char>(key));
    }
}
