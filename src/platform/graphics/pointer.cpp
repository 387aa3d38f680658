#include "platform/graphics/pointer.h"

#include <cstddef>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/runtime/run_state.h"

namespace {

// Plain data, so that the offers of every key (a page makes hundreds) are stored without
// a string each; fixed codes stand in `fixedCodes`, which keeps its room between keys.
struct Offer {
    PointerArea area;
    PointerAction action;
    PointerCodesOf codesOf;  // nullptr: the fixed codes [codesAt, codesAt + codesLength)
    int first, second;
    std::size_t codesAt, codesLength;
};

// offers[0, offerCount) stand now; the rest keep their room for the next key.
std::vector<Offer> offers;
std::size_t offerCount = 0;
std::string fixedCodes;

// Out of addOffer, so that adding into room already made needs no stack frame.
[[gnu::noinline]] void makeRoomForOffers() { offers.resize(offers.size() * 2 + 64); }

// Set field by field into kept room: no temporary, no call to copy one in.
void addOffer(const PointerArea& area, PointerAction action, PointerCodesOf codesOf, int first,
              int second, std::size_t codesAt, std::size_t codesLength) {
    if (offerCount == offers.size()) makeRoomForOffers();
    Offer& offer = offers[offerCount++];
    offer.area.left = area.left;
    offer.area.top = area.top;
    offer.area.right = area.right;
    offer.area.bottom = area.bottom;
    offer.action = action;
    offer.codesOf = codesOf;
    offer.first = first;
    offer.second = second;
    offer.codesAt = codesAt;
    offer.codesLength = codesLength;
}

std::string keysOf(const Offer& offer) {
    if (offer.codesOf != nullptr) return offer.codesOf(offer.first, offer.second);
    return fixedCodes.substr(offer.codesAt, offer.codesLength);
}

const PointerReadout* readout = nullptr;
// A run that ends inside its key wait (a test's script used up) leaves its offers.
const RunStateEntry offersEntry([] { forgetPointerKeys(); });

bool inside(const PointerArea& area, int x, int y) {
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

bool onScreen(int x, int y) { return inside(wholeScreen, x, y); }

}  // namespace

void offerPointerKeys(const PointerArea& area, PointerAction action, std::string codes) {
    addOffer(area, action, nullptr, 0, 0, fixedCodes.size(), codes.size());
    fixedCodes += codes;
}

void offerPointerKeys(const PointerArea& area, PointerAction action, PointerCodesOf codesOf,
                      int first, int second) {
    addOffer(area, action, codesOf, first, second, 0, 0);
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
    for (std::size_t i = 0; i < offerCount; ++i) {
        const Offer& offer = offers[i];
        if (offer.action == action && inside(offer.area, x, y)) return keysOf(offer);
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
    offerCount = 0;
    fixedCodes.clear();
    readout = nullptr;
}
