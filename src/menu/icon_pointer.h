#pragma once
// The pointer on an icon page, as the keys a user would press: a click on an icon moves
// the highlight there and presses Enter; the wheel over a number icon moves it there and
// presses "+" or "-" ("*" or "/" with Shift); a right click goes back as Enter on "Zpet".

#include <string>

// The navigation keys that move the highlight from slot `from` to slot `to`, each step
// onto an icon that exists (a shorter last row is reached by Down only from the columns
// above its icons).
std::string routeToSlot(int from, int to);

// Offers the keys of the icon of `slot` painted at (x, y), its label included, while the
// highlight is on `selected`.
void offerIconPointerKeys(int slot, int x, int y, int selected, bool numberIcon);
// A right click anywhere: Home and Enter, back through "Zpet" (slot 0).
void offerBackPointerKey();
