// The pointer as keys: where the picture stands in a window, which picture pixel a
// window pixel is, and what was offered there for the key wait.
#include "platform/graphics/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/script/script_backend.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/picture_place.h"
#include "platform/runtime/run_state.h"

namespace {

struct PlaceCase {
    const char* what;
    int width, height;
    PicturePlace place;
};

TEST(PicturePlaceTest, LargestWholeScaleThatFitsCentred) {
    const std::vector<PlaceCase> cases = {
        {"the picture's own size", 640, 480, {0, 0, 1}},
        {"the window's first size", 1280, 960, {0, 0, 2}},
        {"letterboxed, wider than 4:3", 1600, 1000, {160, 20, 2}},
        {"full HD, full screen", 1920, 1080, {320, 60, 2}},
        {"4K, full screen", 3840, 2160, {640, 120, 4}},
        {"portrait, one scale", 1000, 2000, {180, 760, 1}},
        {"just short of scale 2", 1279, 960, {319, 240, 1}},
    };
    for (const PlaceCase& c : cases) {
        const PicturePlace place = placePicture(c.width, c.height);
        EXPECT_EQ(place.left, c.place.left) << c.what;
        EXPECT_EQ(place.top, c.place.top) << c.what;
        EXPECT_EQ(place.scale, c.place.scale) << c.what;
    }
}

// What the window gives for a pointer event at one of its pixels, as a back end works it
// out: through the placement to a picture pixel, then to what was offered there.
std::string codesAtWindowPixel(int width, int height, int x, int y, PointerAction action) {
    int pictureX = 0, pictureY = 0;
    if (!picturePixelAt(placePicture(width, height), x, y, pictureX, pictureY)) return {};
    return pointerCodesAt(action, pictureX, pictureY);
}

struct PixelCase {
    const char* what;
    int width, height;  // the window
    int x, y;           // the window pixel
    PointerAction action;
    std::string codes;
};

// Codes made on demand: from the two numbers offered with them, in their place among
// the other offers, forgotten with them.
TEST(PointerTest, CodesMadeOnDemandComeFromTheirNumbers) {
    resetRunState();
    const PointerCodesOf pair = [](int first, int second) {
        return std::to_string(first) + "," + std::to_string(second);
    };
    offerPointerKeys(PointerArea{29, 32, 99, 111}, PointerAction::Click, pair, 3, 17);
    offerPointerKeys(wholeScreen, PointerAction::Click, "screen");
    offerPointerKeys(wholeScreen, PointerAction::Click, pair, 1, 2);
    offerPointerKeys(wholeScreen, PointerAction::WheelUp, pair, 5, 0);
    EXPECT_EQ(pointerCodesAt(PointerAction::Click, 40, 40), "3,17");
    EXPECT_EQ(pointerCodesAt(PointerAction::Click, 300, 300), "screen");
    EXPECT_EQ(pointerCodesAt(PointerAction::WheelUp, 40, 40), "5,0");
    forgetPointerKeys();
    EXPECT_EQ(pointerCodesAt(PointerAction::Click, 40, 40), "");
}

TEST(PointerTest, WindowPixelsGiveTheKeysOfferedUnderThem) {
    resetRunState();
    // An icon of the first slot with its label, then the rest of the screen.
    offerPointerKeys(PointerArea{29, 32, 99, 111}, PointerAction::Click, "icon");
    offerPointerKeys(PointerArea{29, 32, 99, 111}, PointerAction::WheelUp, "+");
    offerPointerKeys(wholeScreen, PointerAction::Click, "screen");
    offerPointerKeys(wholeScreen, PointerAction::RightClick, "\x1b");
    const auto click = PointerAction::Click;
    // clang-format off
    const std::vector<PixelCase> cases = {
        {"windowed at 2: the icon", 1280, 960, 64, 64, click, "icon"},
        {"windowed at 2: its last pixel, both corners in", 1280, 960, 199, 223, click, "icon"},
        {"windowed at 2: just past it", 1280, 960, 200, 223, click, "screen"},
        {"windowed at 2: the picture's last pixel", 1280, 960, 1279, 959, click, "screen"},
        {"letterboxed: the icon's first pixel", 1600, 1000, 160 + 58, 20 + 64, click, "icon"},
        {"letterboxed: one to its left", 1600, 1000, 160 + 57, 20 + 64, click, "screen"},
        {"letterboxed: the black band on the left", 1600, 1000, 159, 500, click, ""},
        {"letterboxed: the black band on the right", 1600, 1000, 1440, 500, click, ""},
        {"letterboxed: the picture's first pixel", 1600, 1000, 160, 20, click, "screen"},
        {"letterboxed: above the picture", 1600, 1000, 800, 19, click, ""},
        {"full screen: the icon", 1920, 1080, 320 + 100, 60 + 100, click, "icon"},
        {"full screen: below the picture", 1920, 1080, 900, 60 + 960, click, ""},
        {"full screen: the picture's last pixel", 1920, 1080, 320 + 1279, 60 + 959, click, "screen"},
        {"full screen: right click anywhere", 1920, 1080, 1000, 500, PointerAction::RightClick, "\x1b"},
        {"full screen: the wheel over the icon", 1920, 1080, 400, 200, PointerAction::WheelUp, "+"},
        {"full screen: the wheel elsewhere", 1920, 1080, 1000, 500, PointerAction::WheelUp, ""},
        {"full screen: nothing for the wheel down", 1920, 1080, 400, 200, PointerAction::WheelDown, ""},
    };
    // clang-format on
    for (const PixelCase& c : cases)
        EXPECT_EQ(codesAtWindowPixel(c.width, c.height, c.x, c.y, c.action), c.codes) << c.what;
    resetRunState();
}

class TextReadout : public PointerReadout {
  public:
    std::string textAt(int x, int y) const override {
        return std::to_string(x) + "," + std::to_string(y);
    }
};

TEST(PointerTest, AKeyReadForgetsTheOffersAndTheReadout) {
    resetRunState();
    ScriptBackend backend("k");
    setActiveBackend(&backend);
    const TextReadout readout;
    showPointerReadout(readout);
    offerPointerAnyKey();
    EXPECT_EQ(pointerCodesAt(PointerAction::Click, 0, 0), "\r");
    EXPECT_EQ(pointerCodesAt(PointerAction::RightClick, 639, 479), "\x1b");
    EXPECT_EQ(pointerCodesAt(PointerAction::Click, 640, 0), "");
    EXPECT_EQ(pointerReadoutAt(5, 7), "5,7");
    EXPECT_EQ(pointerReadoutAt(-1, 7), "");
    EXPECT_EQ(ReadKey(), 'k');
    EXPECT_EQ(pointerCodesAt(PointerAction::Click, 0, 0), "");
    EXPECT_EQ(pointerReadoutAt(5, 7), "");
    setActiveBackend(nullptr);
}

TEST(PointerTest, AReadoutThatEndsIsNoLongerShown) {
    resetRunState();
    {
        const TextReadout readout;
        showPointerReadout(readout);
        EXPECT_EQ(pointerReadoutAt(1, 2), "1,2");
    }
    EXPECT_EQ(pointerReadoutAt(1, 2), "");
}

TEST(ScriptBackendTest, PointerEventsBecomeTheCodesOfferedAtTheirKeyWait) {
    resetRunState();
    ScriptBackend backend("ab");
    backend.addPointerEvent(1, PointerAction::Click, 10, 10);
    backend.addPointerEvent(1, PointerAction::Click, 10, 10);
    backend.addPointerEvent(2, PointerAction::RightClick, 10, 10);
    setActiveBackend(&backend);
    offerPointerKeys(wholeScreen, PointerAction::Click, "never");  // forgotten by the read
    EXPECT_EQ(ReadKey(), 'a');
    offerPointerKeys(wholeScreen, PointerAction::Click, "xy");
    EXPECT_EQ(ReadKey(), 'x');
    // The second click waits until the first one's codes are read; by then the screen
    // waiting offers something else.
    EXPECT_EQ(ReadKey(), 'y');
    offerPointerKeys(wholeScreen, PointerAction::Click, "z");
    EXPECT_EQ(ReadKey(), 'z');
    EXPECT_EQ(ReadKey(), 'b');
    // Nothing offered for the right click at the end: the script is used up.
    EXPECT_THROW(ReadKey(), ScriptEnded);
    setActiveBackend(nullptr);
}

}  // namespace
