#include "menu/help.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pointer.h"
#include "platform/graphics/repeated_drawing.h"

namespace {

void drawBox() {
    setfillstyle(1, 0);
    bar(607, 449, 637, 473);
    setcolor(10);
    line(610, 449, 634, 449);
    line(610, 473, 634, 473);
    line(610, 449, 610, 473);
    line(634, 449, 634, 473);
    setfillstyle(1, 7);
    bar(612, 451, 632, 471);
    // Every page keeps its text centred both ways, so the box's label is centred too.
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(15);
    outtextxy(624, 462, "F1");
    setcolor(0);
    outtextxy(623, 461, "F1");
}

}  // namespace

void drawHelpKeyBox() {
    // Every page draws it before every key it reads, most often over itself.
    static RepeatedDrawing box(drawBox);
    box();
    // Drawn on every page before its key is read: a click on the box is F1.
    offerPointerKeys(PointerArea{607, 449, 637, 473}, PointerAction::Click, std::string{'\0', ';'});
}
