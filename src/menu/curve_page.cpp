#include "menu/curve_page.h"

#include <cstdint>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/setting_cycles.h"
#include "core/setting_limits.h"
#include "entry/number_adjusters.h"
#include "entry/reading_grid.h"
#include "entry/table_editor.h"
#include "entry/text_field_editor.h"
#include "menu/help.h"
#include "menu/menu_engine.h"
#include "platform/graphics/keyboard.h"

namespace {

constexpr int openingSlot = 23;  // "DATA" on the layout page
constexpr std::uint8_t curveIconCount = 23;

// The curve this pass edits. The current curve is brought down to the curves in use;
// a curve count of 0 or above 10 from a file must still leave a curve that exists.
CurveSettings& settleCurrentCurve() {
    std::uint8_t& current = document.currentCurve;
    if (current > document.curveCount) current = document.curveCount;
    if (current < 1) current = 1;
    if (current > maxCurves) current = maxCurves;
    return document.curves[current];
}

// The slots whose adjusters the wheel turns.
constexpr std::uint32_t numberSlots = slotBits({4, 8, 10, 11, 12, 13, 18});

void adjustHighlighted(CurveSettings& curve, unsigned char key) {
    switch (menu.selected) {
        case 4: adjustWord(curve.markerSize, 1, 100, key); break;
        case 8: adjustLong(document.precision, 1, maxPrecision, key); break;
        case 10: adjustLong(curve.intervalXMinus, -intervalLimit, intervalLimit, key); break;
        case 11: adjustLong(curve.intervalXPlus, -intervalLimit, intervalLimit, key); break;
        case 12: adjustLong(curve.intervalYMinus, -intervalLimit, intervalLimit, key); break;
        case 13: adjustLong(curve.intervalYPlus, -intervalLimit, intervalLimit, key); break;
        case 18: adjustLong(curve.scaleRatio, 1, 10000, key); break;
        default: break;
    }
}

void nextCurrentCurve() {
    // A result of curveCount + 1 wraps to 1; so does one beyond the ten curves that
    // exist, which only a curve count above 10 from a file can reach.
    const int next = document.currentCurve + 1;
    document.currentCurve =
        static_cast<std::uint8_t>(next == document.curveCount + 1 || next > maxCurves ? 1 : next);
}

void actOnEnter(CurveSettings& curve) {
    switch (menu.selected) {
        case 1: toggle(document.plotAsPoints); break;
        case 2: toggle(curve.startAtOrigin); break;
        case 3: curve.markerKind = cycledAt(curve.markerKind, 3, 0); break;
        case 5: toggle(curve.fillMarker); break;
        case 6: curve.lineStyle = cycledAt(curve.lineStyle, 4, 0); break;
        case 7: toggle(curve.thickLine); break;
        case 9: toggle(document.curvesAfterAxes); break;
        case 14: curve.lineColour = cycledAt(curve.lineColour, 16, 1); break;
        case 15:
            // Each curve gets its defaults back; of its table only the point with the
            // curve's own number is cleared, the other measured points stay.
            for (int i = 1; i <= maxCurves; ++i) resetCurveDefaults(i, i);
            break;
        case 16: nextCurrentCurve(); break;
        case 17: document.curveCount = cycledAt(document.curveCount, maxCurves + 1, 1); break;
        case 19:
            freeTextInput = false;
            editTextField(curve.formula);
            freeTextInput = true;
            break;
        case 20: editCurveTable(); break;
        case 21: toggle(curve.tableInput); break;
        case 22: editReadings(); break;
        default: break;
    }
}

}  // namespace

void runCurvePage() {
    if (!enteredOnSlot(openingSlot)) return;
    enterPage();
    for (;;) {
        CurveSettings& curve = settleCurrentCurve();
        serveHelpKey();
        runPageMenu(MenuPage::CurvePage, curveIconCount, numberSlots);
        adjustHighlighted(curve, menu.lastKey);
        if (leftThroughBack()) return;
        if (UpCase(menu.lastKey) == keyEnter) actOnEnter(curve);
    }
}
