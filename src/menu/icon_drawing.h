#pragma once
// Small drawing helpers shared by the icon pictures, and the per-page picture painters
// that drawIconPicture dispatches to. Every text helper relies on the centred text
// justification that the pages set on entry, so a position is the centre of the text.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/document_state.h"
#include "platform/graphics/graphics.h"

// One text in one colour and size, horizontal.
void iconText(Coord x, Coord y, std::string_view text, int colour, int size = 1);
// "front over back": back drawn at (x + dx, y + dy) first, then front at (x, y), so that
// back shows as a shadow or an edge.
void iconTextOver(Coord x, Coord y, std::string_view text, int front, int back, int size = 1,
                  Coord dx = 1, Coord dy = 1);
// "base under a copy": base at (x, y) first, then the copy one pixel below right on top.
void iconTextUnderCopy(Coord x, Coord y, std::string_view text, int base, int copy, int size = 1);
// The label under the frame, centred on (x + 32, y + 72), size 1.
void drawIconLabel(Coord x, Coord y, std::string_view label, int colour = 15);

// A solid line in the given colour and thickness (1 or 3); leaves thickness 1.
void iconLine(Coord x1, Coord y1, Coord x2, Coord y2, int colour, int thickness = 1);
// A solid filled rectangle without an outline.
void iconFill(Coord x1, Coord y1, Coord x2, Coord y2, int colour);
// A solid filled rectangle with a one-pixel outline in edge.
void iconBox(Coord x1, Coord y1, Coord x2, Coord y2, int fill, int edge);
// A one-pixel rectangle outline only.
void iconFrame(Coord x1, Coord y1, Coord x2, Coord y2, int colour);
// A filled disc: the circle in edge, then filled inside it. The inside must not already
// hold the edge colour.
void iconDisc(Coord cx, Coord cy, Coord radius, int fill, int edge);
// Thin rising diagonals (like "/") every step pixels, inside the rectangle.
void iconHatch(Coord x1, Coord y1, Coord x2, Coord y2, Coord step, int colour);
// A small arrowhead of lines at the end of an axis pointing right, left, up or down.
void iconArrowRight(Coord x, Coord y, int colour);
void iconArrowUp(Coord x, Coord y, int colour);

// A colour index from the document as the palette knows it (a file may bring any byte).
int documentColour(std::uint8_t colour);
// The last three decimal digits of a value of 0 or more, without leading zeros: 5 shows
// "5", 1000 shows nothing.
std::string strippedDigits(std::int32_t value);
// R(v): to the nearest integer, an exact half to the even neighbour.
Coord roundToEven(long double value);
// The curve the curve page shows: the current curve, or curve 1 when currentCurve is
// outside 1..10, so that no curve outside the array is ever addressed.
const CurveSettings& shownCurve();

// The pictures several pages share: "Zpet" (slot 0 of pages 1 to 5), the "Standard"
// reset icon, and the "G" on the curve-page icons whose setting holds for all curves.
void drawBackIcon(std::int16_t x, std::int16_t y);
void drawStandardIcon(std::int16_t x, std::int16_t y);
void drawGlobalMark(std::int16_t x, std::int16_t y);

// The state every picture leaves behind: text size 1, horizontal, centred both ways,
// solid lines of thickness 1.
void finishIconPicture();

// The picture painters of the pages other than the layout page (whose painter is the
// public drawLayoutIconPicture). Each draws picture, value and label of one slot;
// a slot beyond the page draws nothing.
void drawStartIconPicture(Coord x, Coord y, int slot);
void drawDocumentIconPicture(Coord x, Coord y, int slot);
void drawColourIconPicture(Coord x, Coord y, int slot);
void drawAxisIconPicture(Coord x, Coord y, int slot);
void drawCurveIconPicture(Coord x, Coord y, int slot);
