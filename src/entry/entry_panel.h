#pragma once
// The entry panel in the middle of the screen shared by the text field editor and the
// number field: a white frame, the old text in the upper half, the new text in the
// lower half. Texts are drawn with the caller's text style (size 1, centred both ways).

#include <string_view>

#include "core/short_text.h"

// The white frame from (156, 218) to (484, 262). It leaves the drawing colour white.
void drawEntryFrame();
// The light grey inner panel, the divider at y = 240 in the current drawing colour
// (white right after the frame, afterwards the colour last used for text) and the old
// text in brown centred on (320, 229).
void drawEntryInner(std::string_view oldText);
// The new text in black centred on (320, 252).
void drawEntryNewText(std::string_view newText);

// One key typed into the new text: Backspace takes the last character back (nothing on
// an empty text); any other key is appended, while there is room, when `accepted` holds.
void typeIntoNewText(Text40& text, unsigned char code, bool accepted);
