// Any bytes as the text a number is read from (the scratch file's text-to-number rule)
// and as a help file looked up for a page and slot taken from the first byte.

#include <cmath>
#include <cstdlib>

#include "fuzz_support.h"
#include "menu/help.h"
#include "menu/menu_state.h"
#include "platform/script_backend.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    startHeadlessScreen("x");
    writeFuzzFile("number.tmp", data, size);
    TextFile number;
    assignFile(number, "number.tmp");
    resetFile(number);
    const long double value = readReal(number);
    closeFile(number);
    (void)ioResult();
    if (std::isnan(value)) std::abort();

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
    return 0;
}
