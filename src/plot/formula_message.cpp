/*
 * Finds the first faulty formula curve and, if there is one, reports it and blocks until a key, so
 * the caller learns of the failure only after the screen is cleared.
 */
#include <string>

#include "core/document_state.h"
#include "core/number_text.h"
#include "core/run_options.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/graphics/pointer.h"
#include "plot/formula_check.h"

void showFormulaMessage(int curve) {
    const std::string message = "Chybne zadani " + formatNumber(curve) + ". vzorce";
    // Half the text's width at 8 pixels a character: 23 characters give 92, so the inner bar runs
    // from 228 to 412.
    const Coord w = 4 * static_cast<Coord>(message.size());
    setfillstyle(1, 12);
    bar(320 - w - 3, 233, 320 + w + 3, 247);
    setfillstyle(1, 4);
    bar(320 - w, 235, 320 + w, 245);
    // The text keeps the drawing colour the document page left (black after its help box).
    outtextxy(320, 240, message);
    const std::string_view formula =
        document.curves[static_cast<std::size_t>(curve)].formula.view();
    // The shadow goes first, one pixel right and down, so that the red text lies over it.
    setcolor(12);
    outtextxy(320, 260, formula);
    setcolor(4);
    outtextxy(319, 259, formula);
    if (formulasEvaluated()) {
        setcolor(12);
        outtextxy(320, 280, formulaFaultText(formula));
    }
    offerPointerAnyKey();
    ReadKey();
    cleardevice();
}

bool checkFormulas() {
    const int faulty = firstFaultyFormulaCurve();
    if (faulty == 0) return true;
    showFormulaMessage(faulty);
    return false;
}
