// Any bytes as text that becomes a number, and as a help file.
// - The text files' readReal must give a number, never NaN.
// - The bytes typed into the number field one by one: whatever the field lets through
//   and the Enter test takes must give a finite single-precision value, the same one
//   the document loader reads from that text, and close to what readReal reads.
// - The first four bytes as a float: its "Data" form is a good "Data" line and both the
//   number field and the loader read it back as the very same value.
// - The bytes as the help file, looked up for a page and slot taken from the first byte;
//   the window must wait for exactly one key.

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/data_number.h"
#include "core/menu_state.h"
#include "entry/number_entry_rules.h"
#include "files/document_format.h"
#include "fuzz_support.h"
#include "menu/help.h"
#include "platform/backends/script/script_backend.h"
#include "platform/files/text_file.h"
#include "platform/graphics/keyboard.h"

namespace {

long double readRealFrom(const std::string& name, const std::uint8_t* data, std::size_t size) {
    writeFuzzFile(name, data, size);
    TextFile number;
    assignFile(number, name);
    resetFile(number);
    const long double value = readReal(number);
    closeFile(number);
    (void)ioResult();
    return value;
}

// The text as the number field builds it from keys: Backspace removes, the rules decide
// what is appended, 40 characters at most.
std::string typedNumberText(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t code = data[i];
        if (code == keyBackspace) {
            if (!text.empty()) text.pop_back();
        } else if (text.size() < 40 && numberCharacterAllowed(text, code)) {
            text.push_back(static_cast<char>(code));
        }
    }
    return text;
}

bool withinOneStep(float a, float b) { return a == b || std::nextafter(a, b) == b; }

void checkNumberField(const std::uint8_t* data, std::size_t size) {
    const std::string text = typedNumberText(data, size);
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'))
            std::abort();
    if (!numberTextAccepted(text)) return;
    const std::optional<float> value = numberTextValue(text);
    if (!value || !std::isfinite(*value)) std::abort();
    if (parseDataNumber(text) != *value) std::abort();
    const long double read =
        readRealFrom("typed.tmp", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // readReal keeps 64 bits before the value is made single precision; the second
    // rounding may land one step away, never more.
    if (std::fabs(read) <= FLT_MAX && !withinOneStep(static_cast<float>(read), *value))
        std::abort();
}

void checkDataForm(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return;
    float value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return;
    const std::string text = formatDataNumber(value);
    if (text.size() != 23 || !isGoodLine(LineType::Data, text)) std::abort();
    if (parseDataNumber(text) != value) std::abort();
    const std::optional<float> typed = numberTextValue(text);
    if (!typed || *typed != value) std::abort();
}

void checkHelpFile(const std::uint8_t* data, std::size_t size) {
    writeFuzzFile("fuzz.hlp", data, size);
    helpFileName = "fuzz.hlp";
    menu = {};
    const std::uint8_t selector = size > 0 ? data[0] : 0;
    menu.page = static_cast<MenuPage>(selector % 6);
    menu.selected = static_cast<std::uint8_t>((selector / 6) % 24);
    menu.lastKey = keyF1Code;
    try {
        serveHelpKey();
    } catch (const ScriptEnded&) {
        std::abort();  // the help window waits for exactly one key
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    startHeadlessScreen("x");
    if (std::isnan(readRealFrom("number.tmp", data, size))) std::abort();
    if (!std::isfinite(
            parseDataNumber(std::string_view(reinterpret_cast<const char*>(data), size))))
        std::abort();
    checkNumberField(data, size);
    checkDataForm(data, size);
    checkHelpFile(data, size);
    return 0;
}
