#include "menu/icon_pointer.h"

#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"

namespace {

constexpr int iconsPerRow = 6;
const std::string up{'\0', 'H'}, down{'\0', 'P'}, left{'\0', 'K'}, right{'\0', 'M'};
const std::string enter(1, keyEnter);

std::string repeated(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key;
    return keys;
}

std::string sideways(int fromColumn, int toColumn) {
    return fromColumn < toColumn ? repeated(right, toColumn - fromColumn)
                                 : repeated(left, fromColumn - toColumn);
}

}  // namespace

std::string routeToSlot(int from, int to) {
    const int fromRow = from / iconsPerRow, fromColumn = from % iconsPerRow;
    const int toRow = to / iconsPerRow, toColumn = to % iconsPerRow;
    // Forward: along the full row of `from`, then down; back: up while in the column of
    // `from` (every row above is full), then along the row of `to`.
    if (to >= from) return sideways(fromColumn, toColumn) + repeated(down, toRow - fromRow);
    return repeated(up, fromRow - toRow) + sideways(fromColumn, toColumn);
}

namespace {

// The route from the highlight to the slot and then the key.
template <char key>
std::string routeThen(int selected, int slot) {
    return routeToSlot(selected, slot) + key;
}

}  // namespace

void offerIconPointerKeys(int slot, int x, int y, int selected, bool numberIcon) {
    // The cell a repaint clears, and below it the label.
    const PointerArea icon{x - 3, y, x + 67, y + 79};
    offerPointerKeys(icon, PointerAction::Click, routeThen<keyEnter>, selected, slot);
    if (!numberIcon) return;
    offerPointerKeys(icon, PointerAction::WheelUp, routeThen<'+'>, selected, slot);
    offerPointerKeys(icon, PointerAction::WheelDown, routeThen<'-'>, selected, slot);
    offerPointerKeys(icon, PointerAction::ShiftWheelUp, routeThen<'*'>, selected, slot);
    offerPointerKeys(icon, PointerAction::ShiftWheelDown, routeThen<'/'>, selected, slot);
}

void offerBackPointerKey() {
    offerPointerKeys(wholeScreen, PointerAction::RightClick, std::string{'\0', 'G'} + enter);
}
