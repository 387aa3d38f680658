#include "menu/icon_pictures.h"

#include <string>

#include "core/menu_state.h"
#include "menu/icon_drawing.h"

void drawIconPicture(std::int16_t x16, std::int16_t y16) {
    const Coord x = x16, y = y16;
    // A black band of twelve blocks wipes the label of the previous repaint, whatever
    // its length was.
    iconText(x + 32, y + 72, std::string(12, '\xDB'), 0, 1);
    settextstyle(0, HORIZ_DIR, 1);
    const int slot = menu.paintIndex;
    switch (menu.page) {
        case MenuPage::StartPage: drawStartIconPicture(x, y, slot); break;
        case MenuPage::DocumentPage: drawDocumentIconPicture(x, y, slot); break;
        case MenuPage::ColourPage: drawColourIconPicture(x, y, slot); break;
        case MenuPage::AxisPage: drawAxisIconPicture(x, y, slot); break;
        case MenuPage::LayoutPage: drawLayoutIconPicture(x16, y16); break;
        case MenuPage::CurvePage: drawCurveIconPicture(x, y, slot); break;
    }
    finishIconPicture();
}
