#include <string>

#include "core/data_number.h"
#include "core/menu_state.h"
#include "core/short_text.h"
#include "entry/entry_panel.h"
#include "entry/number_entry_rules.h"
#include "entry/scratch_file.h"
#include "entry/table_editor.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"

namespace {

// The value as text: written to the scratch file in the "Data" form, read back as a line.
std::string valueThroughScratchFile(float value) {
    createScratchFile();
    writeScratchLine(formatDataNumber(value));
    closeScratchFile();
    openScratchFile();
    std::string text = readScratchLine();
    closeScratchFile();
    deleteScratchFile();
    return text;
}

// The text as a number: written to the scratch file as typed, read back as a number.
std::optional<float> numberThroughScratchFile(std::string_view text) {
    createScratchFile();
    writeScratchLine(text);
    closeScratchFile();
    openScratchFile();
    const std::string line = readScratchLine();
    closeScratchFile();
    deleteScratchFile();
    return numberTextValue(line);
}

// A decimal comma, as Czech keyboards and habits give it, stands for the point: it is
// taken, shown and stored as "." under the point's rules, never silently refused (which
// would make "2,1" the value 21).
unsigned char decimalPoint(unsigned char code) { return code == ',' ? '.' : code; }

bool numberFieldKey(unsigned char code) {
    return code == keyBackspace || (code >= '0' && code <= '9') || code == '+' || code == '-' ||
           code == '.' || code == 'E' || code == 'e';
}

}  // namespace

void editNumberField(float& value) {
    const std::string oldText = valueThroughScratchFile(value);
    drawEntryFrame();
    drawEntryInner(oldText);

    Text40 newText;
    bool accepted = false;
    unsigned char code = 0;
    do {
        offerRightClickEscape();
        code = decimalPoint(ReadKey());
        drawEntryInner(oldText);
        typeIntoNewText(newText, code,
                        numberFieldKey(code) && numberCharacterAllowed(newText.view(), code));
        drawEntryNewText(newText.view());
        accepted = code == keyEnter && numberTextAccepted(newText.view());
    } while (!accepted && code != keyEscape);

    const std::string finalText = code == keyEscape ? oldText : newText.str();
    cleardevice();
    // The Enter test has made sure the typed text gives a number the program can hold;
    // the old text always does, as it came from a stored value. Should neither hold, the
    // value is left as it was rather than made infinite.
    if (const std::optional<float> number = numberThroughScratchFile(finalText)) value = *number;
}
