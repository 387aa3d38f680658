#include "platform/graphics/pointer.h"

#include <utility>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/runtime/run_state.h"

namespace {

struct Offer {
    PointerArea area;
    PointerAction action;
    std::string codes;  // unless codesOf makes them
    PointerCodesOf codesOf = nullptr;
    int first = 0, second = 0;

    std::string keys() const { return codesOf != nullptr ? codesOf(first, second) : codes; }
};

std::vector<Offer> offers;
const PointerReadout* readout = nullptr;
// A run that ends inside its key wait (a test's script used up) leaves its offers.
const RunStateEntry offersEntry([] { forgetPointerKeys(); });

bool inside(const PointerArea& area, int x, int y) {
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

bool onScreen(int x, int y) { return inside(wholeScreen, x, y); }

}  // namespace

void offerPointerKeys(const PointerArea& area, PointerAction action, std::string codes) {
    offers.push_back(Offer{area, action, std::move(codes)});
}

void offerPointerKeys(const PointerArea& area, PointerAction action, PointerCodesOf codesOf,
                      int first, int second) {
    offers.push_back(Offer{area, action, {}, codesOf, first, second});
}

void offerRightClickEscape() {
    offerPointerKeys(wholeScreen, PointerAction::RightClick, std::string(1, keyEscape));
}

void offerPointerAnyKey() {
    offerPointerKeys(wholeScreen, PointerAction::Click, std::string(1, keyEnter));
    offerRightClickEscape();
}

std::string pointerCodesAt(PointerAction action, int x, int y) {
    if (!onScreen(x, y)) return {};
    for (const Offer& offer : offers) {
        if (offer.action == action && inside(offer.area, x, y)) return offer.keys();
    }
    return {};
}

PointerReadout::~PointerReadout() {
    if (readout == this) readout = nullptr;
}

void showPointerReadout(const PointerReadout& shown) { readout = &shown; }

std::string pointerReadoutAt(int x, int y) {
    if (readout == nullptr || !onScreen(x, y)) return {};
    return readout->textAt(x, y);
}

void forgetPointerKeys() {
    offers.clear();
    readout = nullptr;
}
