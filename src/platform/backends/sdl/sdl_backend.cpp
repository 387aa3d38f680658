// The window for people. Only this file and key_translation.cpp know SDL.
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/backends/sdl/key_translation.h"
#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/graphics/picture_place.h"
#include "platform/graphics/pointer.h"
#include "platform/png/png_writer.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/keep_responsive.h"
#include "platform/runtime/program_title.h"
#include "platform/runtime/unsaved_work.h"
#include "platform/runtime/user_notice.h"

namespace {

constexpr int startScale = 2;
// How long a wait sleeps at most before it looks at the window again.
constexpr std::uint64_t longestSleep = 250;

bool environmentHas(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Starts SDL's video on a driver that shows a window to a person. Left to itself, SDL
// tries every driver it knows (and some print to stderr when their display is
// missing) and may end on an off-screen one, where a person would see nothing and
// wait for ever; so unless a driver is asked for by name, only the displays the
// environment names are tried.
bool startVideo() {
    if (environmentHas("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::vector<const char*> drivers;
    if (environmentHas("DISPLAY")) drivers.push_back("x11");
    if (environmentHas("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (drivers.empty()) drivers.push_back("KMSDRM");
    for (const char* driver : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

// Whether the user lets the window close: at once when nothing would be lost, otherwise
// only after "Ano" to the system's question. Enter answers "Ano", Esc "Ne"; a box that
// cannot be shown does not keep the user from closing.
bool closeConfirmed(SDL_Window* window) {
    if (!hasUnsavedWork()) return true;
    enum { no = 0, yes = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, no, "Ne"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yes, "Ano"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING,
                                 window,
                                 programTitle().c_str(),
                                 "Dokument neni ulozen. Zavrit?",
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int answer = no;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return true;
    return answer == yes;
}

bool isScreenshotKey(const SDL_Keysym& sym) { return sym.scancode == SDL_SCANCODE_PRINTSCREEN; }

class SdlBackend : public SdlWindow {
  public:
    SdlBackend() {
        // A long read (a huge file being checked) answers the window meanwhile, so that
        // it can be closed.
        responsive = this;
        setResponsiveHook([] { responsive->answerPendingEvents(); });
        setNoticeShower([](const std::string& text) { responsive->showNotice(text); });
    }

    ~SdlBackend() override {
        if (responsive == this) {
            setResponsiveHook(nullptr);
            setNoticeShower(nullptr);
            responsive = nullptr;
        }
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        // SDL wakes its own wait with a message to the window sent over a second X
        // connection, and one may still be on its way when the window is destroyed; closing
        // that connection reads the error it caused, and Xlib's handler then ends the
        // process with exit code 1 instead of the program's own (one run in a few dozen
        // on a busy machine). The X server frees everything when the process ends, so
        // there the video is left to the exit.
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool onX11 = driver != nullptr && SDL_strcmp(driver, "x11") == 0;
        if (videoStarted_ && !onX11) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool openScreen(const std::string& title) override {
        if (window_ == nullptr && !createWindow(title)) return false;
        title_ = title;
        shownTitle_ = title;
        SDL_SetWindowTitle(window_, title.c_str());
        SDL_ShowWindow(window_);
        screenOpen_ = true;
        textShown_ = false;
        blank_.pixels.fill(0);
        blank_.background = 0;
        show(blank_);
        return true;
    }

    // The window stays: from now on it shows the console's text screen.
    void closeScreen() override {
        screenOpen_ = false;
        textShown_ = false;
    }

    unsigned char waitForKey(const Surface& surface) override {
        present(surface);
        // The readout of this wait (or none) for wherever the pointer rests.
        showReadoutAtPointer();
        while (pendingCodes_.empty()) serveEvents(longestSleep);
        const unsigned char code = pendingCodes_.front();
        pendingCodes_.pop_front();
        return code;
    }

    void delay(const Surface& surface, unsigned milliseconds) override {
        present(surface);
        const std::uint64_t end = SDL_GetTicks64() + milliseconds;
        // Events keep being served so that the window stays responsive; keys typed
        // meanwhile wait in the queue as they would in the keyboard buffer.
        for (std::uint64_t now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64())
            serveEvents(std::min<std::uint64_t>(end - now, longestSleep));
    }

    void holdTextScreen() override {
        if (window_ == nullptr || screenOpen_) return;
        pendingCodes_.clear();
        showTextScreen();
        offerPointerAnyKey();
        try {
            while (pendingCodes_.empty()) serveEvents(longestSleep);
        } catch (const ProgramHalt&) {
            // The window was closed: that too ends the wait.
        }
    }

  private:
    static inline SdlBackend* responsive = nullptr;

    // The system's dialog over the window, closed with Enter; a box that cannot be shown
    // leaves the notice to the error output, which has it already.
    void showNotice(const std::string& text) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, programTitle().c_str(), text.c_str(),
                                 window_);
    }

    bool createWindow(const std::string& title) {
        if (!videoStarted_) {
            if (!startVideo()) return false;
            videoStarted_ = true;
        }
        // The picture is drawn into the window's own surface: SDL's renderers, and its
        // test of whether the surface would be quicker through one, load the whole GL
        // stack, which costs most of the time to the first frame and buys nothing here.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The click that gives the window the focus is a click on the picture too: a
        // newcomer's first click on an icon must not be lost.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screenWidth * startScale, screenHeight * startScale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) return false;
        SDL_SetWindowMinimumSize(window_, screenWidth, screenHeight);
        frame_.assign(static_cast<std::size_t>(screenWidth * screenHeight), 0xFF000000u);
        SDL_StartTextInput();
        return true;
    }

    // Shows the surface while graphics is on, the text screen after it ended.
    void present(const Surface& surface) {
        if (window_ == nullptr) return;
        if (screenOpen_) {
            show(surface);
        } else {
            showTextScreen();
        }
    }

    void showTextScreen() {
        if (!textShown_) {
            textShown_ = true;
            textSince_ = SDL_GetTicks64();
        }
        textBlink_ = textBlinkAt(SDL_GetTicks64() - textSince_);
        drawTextScreen(consoleModel(), textBlink_, textScreen_);
        show(textScreen_);
    }

    // Waits up to the given time for one event and serves it; on the text screen the
    // wait ends early when the blinking changes, so that it is drawn on time.
    // Whatever has come, without waiting.
    void answerPendingEvents() {
        if (window_ == nullptr) return;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) handle(event);
    }

    void serveEvents(std::uint64_t longest) {
        std::uint64_t wait = longest;
        if (textShown_) wait = std::min(wait, untilTextBlinkChanges(SDL_GetTicks64() - textSince_));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::uint64_t>(wait, 1))) != 0)
            handle(event);
        if (textShown_) {
            const TextBlink now = textBlinkAt(SDL_GetTicks64() - textSince_);
            if (now.characters != textBlink_.characters || now.cursor != textBlink_.cursor)
                showTextScreen();
        }
    }

    void show(const Surface& surface) {
        shown_ = &surface;
        std::array<std::uint32_t, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Rgb c =
                vgaPalette[i == 0 ? static_cast<std::size_t>(surface.background & 15) : i];
            colours[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
        for (std::size_t i = 0; i < frame_.size(); ++i)
            frame_[i] = colours[surface.pixels[i] & 15u];
        repaint();
    }

    // The largest whole-number scale that fits, centred, the rest black.
    void repaint() {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (target == nullptr) return;
        const PicturePlace fit = placePicture(target->w, target->h);
        const SDL_Rect place{fit.left, fit.top, screenWidth * fit.scale, screenHeight * fit.scale};
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
        drawScaled(*target, place, fit.scale);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        SDL_UpdateWindowSurface(window_);
    }

    // The frame at `scale` whole pixels per pixel into place, which may reach beyond the
    // surface of a window smaller than the picture: each row made once, converted to
    // the surface's format, and copied to the rows below it.
    void drawScaled(SDL_Surface& target, const SDL_Rect& place, int scale) {
        const int left = std::max(place.x, 0);
        const int right = std::min(place.x + place.w, target.w);
        if (left >= right) return;
        scaledRow_.resize(static_cast<std::size_t>(right - left));
        const int bytes = target.format->BytesPerPixel;
        for (int y = 0; y < screenHeight; ++y) {
            const std::uint32_t* source =
                frame_.data() + static_cast<std::ptrdiff_t>(y) * screenWidth;
            for (int x = left; x < right; ++x)
                scaledRow_[static_cast<std::size_t>(x - left)] = source[(x - place.x) / scale];
            std::uint8_t* first = nullptr;
            for (int copy = 0; copy < scale; ++copy) {
                const int row = place.y + y * scale + copy;
                if (row < 0 || row >= target.h) continue;
                auto* at = static_cast<std::uint8_t*>(target.pixels) +
                           static_cast<std::ptrdiff_t>(row) * target.pitch +
                           static_cast<std::ptrdiff_t>(left) * bytes;
                if (first == nullptr) {
                    SDL_ConvertPixels(right - left, 1, SDL_PIXELFORMAT_ARGB8888, scaledRow_.data(),
                                      (right - left) * 4, target.format->format, at, target.pitch);
                    first = at;
                } else {
                    std::memcpy(at, first, static_cast<std::size_t>((right - left) * bytes));
                }
            }
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closeRequested(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested();
                if (shown_ != nullptr) repaint();
                break;
            case SDL_KEYDOWN: {
                const SDL_Keysym& sym = event.key.keysym;
                if (isScreenshotKey(sym)) {
                    if (event.key.repeat == 0) writeScreenshot((sym.mod & KMOD_SHIFT) != 0);
                    break;
                }
                const KeyDown key{static_cast<int>(sym.scancode), static_cast<int>(sym.sym),
                                  keyTypesText(), (sym.mod & KMOD_ALT) != 0};
                if (isFullScreenToggle(key)) {
                    if (event.key.repeat == 0) toggleFullScreen();
                    break;
                }
                queue(translator_.keyDown(key));
                break;
            }
            case SDL_TEXTINPUT: queue(translator_.textInput(event.text.text)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    pointerEvent(PointerAction::Click, event.button.x, event.button.y);
                if (event.button.button == SDL_BUTTON_RIGHT)
                    pointerEvent(PointerAction::RightClick, event.button.x, event.button.y);
                break;
            case SDL_MOUSEWHEEL: wheel(event.wheel); break;
            case SDL_MOUSEMOTION: showReadout(event.motion.x, event.motion.y); break;
            default: break;
        }
    }

    // The close button (or a quit request of the system) ends the program with exit code
    // 0, unless the user keeps it for unsaved work. One close brings both a window event
    // and a quit event; after "Ne" the second is not asked again.
    void closeRequested() {
        if (closeConfirmed(window_)) haltProgram(0);
        SDL_FlushEvent(SDL_QUIT);
        if (shown_ != nullptr) repaint();
    }

    // The picture pixel under a point of the window, through the placement repaint draws
    // with; false on the black around the picture.
    bool picturePixel(int x, int y, int& pictureX, int& pictureY) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const SDL_Surface* output = SDL_GetWindowSurface(window_);
        if (output == nullptr || width <= 0 || height <= 0) return false;
        const int outputWidth = output->w, outputHeight = output->h;
        // Pointer events come in the window's units, which a high-density display draws
        // with more pixels each.
        const int outputX = static_cast<int>(std::int64_t{x} * outputWidth / width);
        const int outputY = static_cast<int>(std::int64_t{y} * outputHeight / height);
        return picturePixelAt(placePicture(outputWidth, outputHeight), outputX, outputY, pictureX,
                              pictureY);
    }

    void pointerEvent(PointerAction action, int x, int y) {
        int pictureX = 0, pictureY = 0;
        if (picturePixel(x, y, pictureX, pictureY))
            queue(pointerCodesAt(action, pictureX, pictureY));
    }

    void wheel(const SDL_MouseWheelEvent& event) {
        int notches = event.y;
        if (event.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) return;
        const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
        const PointerAction action =
            notches > 0 ? (shift ? PointerAction::ShiftWheelUp : PointerAction::WheelUp)
                        : (shift ? PointerAction::ShiftWheelDown : PointerAction::WheelDown);
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        pointerEvent(action, x, y);
    }

    // The window's title with the readout of the picture pixel under (x, y) after it.
    void showReadout(int x, int y) {
        int pictureX = 0, pictureY = 0;
        std::string title = title_;
        if (screenOpen_ && picturePixel(x, y, pictureX, pictureY)) {
            const std::string readout = pointerReadoutAt(pictureX, pictureY);
            if (!readout.empty()) title += "  " + readout;
        }
        if (title == shownTitle_) return;
        shownTitle_ = title;
        SDL_SetWindowTitle(window_, title.c_str());
    }

    void showReadoutAtPointer() {
        if (window_ == nullptr) return;
        int x = -1, y = -1;
        if (SDL_GetMouseFocus() == window_) SDL_GetMouseState(&x, &y);
        showReadout(x, y);
    }

    // Whether the key-down just taken is followed by its text. SDL's own NumLock flag
    // goes stale when NumLock changes while another window has the keyboard, but the
    // display server still types digits for the keypad exactly when NumLock is on, and
    // SDL queues that text right behind the key-down.
    static bool keyTypesText() {
        SDL_Event next;
        return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
               next.type == SDL_TEXTINPUT;
    }

    // What is on the screen, as tovra-render writes it, in the paper colours with Shift.
    // The screen is left as it is; only a failure is reported, on the error output.
    void writeScreenshot(bool paper) {
        if (shown_ == nullptr) return;
        std::string name;
        const std::string failure = writeNumberedPng(
            *shown_, programTitle(), name, paper ? PictureColours::Paper : PictureColours::Screen);
        if (!failure.empty())
            std::fprintf(stderr, "%s: no screenshot: %s\n", programTitle().c_str(),
                         failure.c_str());
    }

    // SDL takes the desktop's size for a full-screen window whether or not the window
    // system grants it; without a window manager nobody does, and the picture would be
    // placed for a size the window does not have. So the window is first made as large
    // as its display by itself, which any window system carries out, and put back the
    // same way afterwards; a window manager then does the rest. The size the picture is
    // placed for always comes from the window's own size events.
    void toggleFullScreen() {
        if (fullScreen_) {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        } else {
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
                SDL_SetWindowPosition(window_, bounds.x, bounds.y);
                SDL_SetWindowSize(window_, bounds.w, bounds.h);
            }
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        fullScreen_ = !fullScreen_;
        if (shown_ != nullptr) repaint();
    }

    void queue(const std::string& codes) {
        for (const char c : codes) pendingCodes_.push_back(static_cast<unsigned char>(c));
    }

    std::string title_;
    std::string shownTitle_;  // the title with the pointer's readout
    bool videoStarted_ = false;
    bool screenOpen_ = false;
    bool fullScreen_ = false;
    SDL_Rect windowed_{};
    SDL_Window* window_ = nullptr;
    std::vector<std::uint32_t> frame_;  // the picture in ARGB, one word a pixel
    std::vector<std::uint32_t> scaledRow_;
    KeyTranslator translator_;
    std::deque<unsigned char> pendingCodes_;
    Surface blank_;
    Surface textScreen_;
    bool textShown_ = false;
    std::uint64_t textSince_ = 0;
    TextBlink textBlink_;
    const Surface* shown_ = nullptr;  // what the window shows now
};

}  // namespace

std::unique_ptr<SdlWindow> makeSdlBackend() { return std::make_unique<SdlBackend>(); }
