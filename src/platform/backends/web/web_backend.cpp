// The browser page's back end. Only this file knows Emscripten; the page's side of each
// call is in web/tovra_page.js.
#include "platform/backends/web/web_backend.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "platform/backends/web/browser_keys.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/graphics/pointer.h"
#include "platform/graphics/surface.h"
#include "platform/runtime/lasting_store.h"
#include "platform/runtime/unsaved_work.h"
#include "platform/text/cp437.h"
#include "platform/text/pc_keys.h"

// The page's side: tovraPage is defined in web/tovra_page.js, which is part of tovra.js.
// clang-format off
EM_JS(void, pageOpenScreen, (const char* title), { tovraPage.openScreen(UTF8ToString(title)); });
EM_JS(void, pageShowFrame, (const std::uint8_t* rgba), { tovraPage.showFrame(rgba); });
EM_JS(void, pageWaitForKey, (), {
    Asyncify.handleSleep(function(wakeUp) { tovraPage.waitForKey(wakeUp); });
});
EM_JS(void, pageStoreFiles, (), { tovraPage.storeFiles(); });
// Waits until the folder is stored: 1 when it is, 0 when the browser's storage refused it.
EM_JS(int, pageStoreNow, (), {
    return Asyncify.handleSleep(function(wakeUp) {
        tovraPage.storeFiles().then(function(stored) { wakeUp(stored ? 1 : 0); });
    });
});
EM_JS(double, pageNow, (), { return performance.now(); });
EM_JS(void, pageProgramEnded, (int exitCode), { tovraPage.programEnded(exitCode); });
EM_JS(void, pageShowReadout, (const char* text), { tovraPage.showReadout(UTF8ToString(text)); });
// clang-format on

namespace {

std::deque<unsigned char> pendingCodes;
// The page writes a key-down's `code`, a line feed and its `key` here before calling
// tovra_key (both are short names or one character), or typed text before tovra_text.
std::array<char, 4096> keyText{};
// The picture pixel under the pointer, (-1, -1) when it is not over the picture.
int pointerX = -1;
int pointerY = -1;
bool screenOpen = false;
std::array<std::uint8_t, screenWidth * screenHeight * 4> frame{};
Surface textPixels;
// When the text screen appeared, for its blink phases.
double textShownSince = 0;

void putColour(std::size_t at, const Rgb& c) {
    frame[at] = c.r;
    frame[at + 1] = c.g;
    frame[at + 2] = c.b;
    frame[at + 3] = 255;
}

void showGraphics(const Surface& surface) {
    for (std::size_t i = 0; i < surface.pixels.size(); ++i) {
        const int index = surface.pixels[i] & 15;
        putColour(
            i * 4,
            vgaPalette[static_cast<std::size_t>(index == 0 ? (surface.background & 15) : index)]);
    }
    pageShowFrame(frame.data());
}

std::uint64_t textScreenAge() {
    const double age = pageNow() - textShownSince;
    return age > 0 ? static_cast<std::uint64_t>(age) : 0;
}

void showTextScreen(TextBlink blink) {
    drawTextScreen(consoleModel(), blink, textPixels);
    for (std::size_t i = 0; i < textPixels.pixels.size(); ++i)
        putColour(i * 4, vgaPalette[textPixels.pixels[i] & 15u]);
    pageShowFrame(frame.data());
}

void showReadout() { pageShowReadout(pointerReadoutAt(pointerX, pointerY).c_str()); }

void queue(const std::string& codes) {
    for (const char c : codes) pendingCodes.push_back(static_cast<unsigned char>(c));
}

std::string textFromPage() {
    keyText.back() = '\0';
    return std::string(keyText.data());
}

void present(const Surface& surface) {
    if (screenOpen)
        showGraphics(surface);
    else
        showTextScreen(textBlinkAt(textScreenAge()));
}

class WebBackend : public Backend {
  public:
    bool openScreen(const std::string& title) override {
        pageOpenScreen(title.c_str());
        screenOpen = true;
        return true;
    }

    void closeScreen() override {
        if (screenOpen) textShownSince = pageNow();
        screenOpen = false;
    }

    unsigned char waitForKey(const Surface& surface) override {
        if (pendingCodes.empty()) {
            present(surface);
            showReadout();
            // Whatever was written since the last wait reaches the browser's storage.
            pageStoreFiles();
            while (pendingCodes.empty()) pageWaitForKey();
        }
        const unsigned char code = pendingCodes.front();
        pendingCodes.pop_front();
        return code;
    }

    void delay(const Surface& surface, unsigned milliseconds) override {
        present(surface);
        // Keys typed meanwhile wait in the queue, as in the keyboard buffer. The text
        // screen is shown again at each change of its blink phases.
        const double end = pageNow() + milliseconds;
        for (double now = pageNow(); now < end; now = pageNow()) {
            double wait = end - now;
            if (!screenOpen)
                wait = std::min(wait, static_cast<double>(untilTextBlinkChanges(textScreenAge())));
            emscripten_sleep(static_cast<unsigned>(std::max(wait, 1.0)));
            if (!screenOpen) showTextScreen(textBlinkAt(textScreenAge()));
        }
    }
};

}  // namespace

std::unique_ptr<Backend> makeWebBackend() {
    // Emscripten starts with the file mode mask 0777, which would make every new
    // document unreadable; the usual mask of a desktop applies instead.
    umask(022);
    // A save is done only once the browser's storage holds it.
    setLastingStore([] { return pageStoreNow() != 0; });
    return std::make_unique<WebBackend>();
}

void reportWebProgramEnd(int exitCode) {
    // The last screen stays as the program left it; a text screen with its characters
    // and cursor shown.
    if (!screenOpen) showTextScreen(TextBlink{});
    pageProgramEnded(exitCode);
}

// What the page calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE char* tovra_key_text() { return keyText.data(); }

// One key-down: 0 when it is not the program's (the page leaves it to the browser), 1
// when it gave codes, 2 for the full-screen toggle.
EMSCRIPTEN_KEEPALIVE int tovra_key(int alt, int control, int meta) {
    const std::string text = textFromPage();
    const auto split = text.find('\n');
    if (split == std::string::npos) return 0;
    const BrowserKey key{text.substr(0, split), text.substr(split + 1), alt != 0, control != 0,
                         meta != 0};
    if (isBrowserFullScreenToggle(key)) return 2;
    const std::string codes = codesForBrowserKey(key);
    queue(codes);
    return codes.empty() ? 0 : 1;
}

// 1 when leaving the page now would lose unsaved changes (the page then asks first).
EMSCRIPTEN_KEEPALIVE int tovra_unsaved_work() { return hasUnsavedWork() ? 1 : 0; }

// Text that came without key events (an input method, the phone's keyboard, a paste),
// as typed characters; 1 when it gave codes.
EMSCRIPTEN_KEEPALIVE int tovra_text() {
    const std::string codes = codesForTypedText(textFromPage());
    queue(codes);
    return codes.empty() ? 0 : 1;
}

// A pointer event at picture pixel (x, y): action 0 click, 1 right click, 2 and 3 the
// wheel up and down, 4 and 5 the same with Shift. 1 when it gave codes.
EMSCRIPTEN_KEEPALIVE int tovra_pointer(int action, int x, int y) {
    if (action < 0 || action > static_cast<int>(PointerAction::ShiftWheelDown)) return 0;
    const std::string codes = pointerCodesAt(static_cast<PointerAction>(action), x, y);
    queue(codes);
    return codes.empty() ? 0 : 1;
}

// The pointer moved to picture pixel (x, y), or off the picture with (-1, -1).
EMSCRIPTEN_KEEPALIVE void tovra_pointer_move(int x, int y) {
    pointerX = x;
    pointerY = y;
    showReadout();
}

// Row r (1-25) of the text console, as code page 437 shown in UTF-8; for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* tovra_console_row(int row) {
    static std::string utf8;
    utf8.clear();
    for (const char c : consoleModel().rowText(row))
        appendUtf8(utf8, cp437ToUnicode(static_cast<unsigned char>(c)));
    return utf8.c_str();
}

}  // extern "C"
