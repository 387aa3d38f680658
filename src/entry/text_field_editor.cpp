#include "entry/text_field_editor.h"

#include <string_view>

#include "core/menu_state.h"
#include "entry/entry_panel.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"
#include "platform/runtime/run_state.h"

bool freeTextInput = false;
namespace {
const RunStateEntry freeTextInputEntry([] { freeTextInput = false; });
}  // namespace

namespace {

constexpr std::string_view formulaLetters = "xX^SCTALPEOi";

// The characters a formula may hold, without ';', and Backspace.
bool formulaCharacter(unsigned char code) {
    if (code == keyBackspace) return true;
    if (code >= 40 && code <= 58) return true;  // ( ) * + , - . / 0-9 :
    return formulaLetters.find(static_cast<char>(code)) != std::string_view::npos;
}

bool acceptedCharacter(unsigned char code) {
    if (freeTextInput) return code == keyBackspace || code >= 32;
    return formulaCharacter(code);
}

}  // namespace

void editTextField(Text40& text) {
    const Text40 oldText = text;
    drawEntryFrame();
    drawEntryInner(oldText.view());

    // The new text starts empty whatever the old one was. A key without a character
    // arrives as 0 and then its scan code; each is handled as a key of its own, so the
    // scan code of Down adds "P".
    Text40 newText;
    unsigned char code = 0;
    do {
        offerRightClickEscape();
        code = ReadKey();
        drawEntryInner(oldText.view());
        typeIntoNewText(newText, code,
                        acceptedCharacter(code) && code != keyEnter && code != keyEscape);
        drawEntryNewText(newText.view());
    } while (code != keyEnter && code != keyEscape);

    // Enter keeps the new text, even an empty one; Esc the old.
    text = code == keyEscape ? oldText : newText;
    cleardevice();
}
