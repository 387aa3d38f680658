#pragma once
// The mouse, touch and the wheel as the keys a user would press. Before it reads its
// next key, the screen shown says what a click, a right click or the wheel means where;
// a back end turns a pointer event at a pixel of the picture into those codes and
// queues them like typed keys, so the program never learns where a key came from. A key
// read forgets what was said: a screen that says nothing takes no clicks.

#include <cstdint>
#include <string>

enum class PointerAction : std::uint8_t {
    Click,
    RightClick,
    WheelUp,
    WheelDown,
    ShiftWheelUp,
    ShiftWheelDown,
};

// A rectangle of screen pixels, both corners included.
struct PointerArea {
    int left, top, right, bottom;
};
inline constexpr PointerArea wholeScreen{0, 0, 639, 479};

// What `action` gives in `area` until the next key read. Where areas overlap, the first
// one offered counts.
void offerPointerKeys(const PointerArea& area, PointerAction action, std::string codes);
// The same, the codes made by codesOf(first, second) only when the action comes: a page
// offers many that are never used, on every key.
using PointerCodesOf = std::string (*)(int first, int second);
void offerPointerKeys(const PointerArea& area, PointerAction action, PointerCodesOf codesOf,
                      int first, int second);
// A right click anywhere is Esc: for the editors, which Esc leaves.
void offerRightClickEscape();
// A click is Enter and a right click Esc anywhere: for the screens that wait for any key.
void offerPointerAnyKey();
// The codes `action` gives at picture pixel (x, y); empty where nothing was offered.
std::string pointerCodesAt(PointerAction action, int x, int y);

// While a chart is shown, the pointer's place in the chart's own terms, for a back end
// to show beside the picture (the window's title, a line under the page's canvas).
class PointerReadout {
  public:
    // The text for picture pixel (x, y); empty when there is nothing to say.
    virtual std::string textAt(int x, int y) const = 0;

  protected:
    PointerReadout() = default;
    PointerReadout(const PointerReadout&) = default;
    PointerReadout& operator=(const PointerReadout&) = default;
    // A readout shown is hidden when it ends, also when a halt unwinds past its key read.
    ~PointerReadout();
};
// Until the next key read, or until the readout ends.
void showPointerReadout(const PointerReadout& readout);
// The readout's text at (x, y), empty without a readout or outside the picture.
std::string pointerReadoutAt(int x, int y);

// Called by every key read: what was offered and the readout are forgotten.
void forgetPointerKeys();
