#pragma once
// The BGI-style graphics services both programs draw with: one 640 x 480 surface of
// 16 colour indices and one graphics state. Every primitive clips at the screen edge
// and never fails; coordinates are 64-bit so that far-off geometry stays exact.

#include <cstdint>
#include <string_view>

using Coord = std::int64_t;

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;

// Driver and mode numbers, and graphresult codes.
inline constexpr int DETECT = 0;
inline constexpr int VGA = 9;
inline constexpr int VGAHI = 2;
inline constexpr int grOk = 0;
inline constexpr int grNotDetected = -2;

// Switches to graphics: opens the back end's screen, clears the surface to index 0 and
// resets the graphics state to the start-up defaults (colour 15, background 0, solid
// thin lines, solid fill in colour 15, horizontal size-1 text justified left/top,
// current position (0, 0)). Failure is reported only through graphresult.
void initgraph(int& driver, int& mode, const char* driverPath);
int graphresult();
// Leaves graphics for text mode; restorecrtmode does the same before a text report.
void closegraph();
void restorecrtmode();

void cleardevice();           // fills with index 0, current position (0, 0)
void setbkcolor(int colour);  // index 0 is shown as this colour, also what is drawn
int getbkcolor();
void setcolor(int colour);
int getcolor();

// style 0 solid, 1 dotted, 2 centre line, 3 dashed, any other solid (the program has
// no user-defined style, so the pattern is not used); thickness 3 is 3 pixels wide,
// anything else one pixel.
void setlinestyle(int style, unsigned pattern, int thickness);
// pattern 0 empty (background), 1 solid, 2 horizontal lines, 3 thin slashes,
// 6 thin backslashes (others behave as solid).
void setfillstyle(int pattern, int colour);

void line(Coord x1, Coord y1, Coord x2, Coord y2);
void moveto(Coord x, Coord y);
void lineto(Coord x, Coord y);
Coord getx();
Coord gety();

void bar(Coord x1, Coord y1, Coord x2, Coord y2);
void bar3d(Coord x1, Coord y1, Coord x2, Coord y2, Coord depth, bool top);
void circle(Coord x, Coord y, Coord radius);
void floodfill(Coord x, Coord y, int border);
// circle(x, y, radius) and then floodfill(x + 1, y + 1, border): a filled marker.
void filledCircle(Coord x, Coord y, Coord radius, int border);
// The pixels a filledCircle of the radius, thin or thick, may fill when drawn in its own
// colour: those its rings enclose with the fill's starting pixel, as bits of an 8 x 8
// box whose corner is 3 pixels up and left of the centre (bit 8 * row + column). The
// fill stops at the rings, so only whether these pixels already hold the colour decides
// what it paints. 0 when the rings do not enclose the start within the box.
std::uint64_t filledCircleInside(Coord radius, bool thick);
void putpixel(Coord x, Coord y, int colour);
int getpixel(Coord x, Coord y);  // 0 off the screen

inline constexpr int HORIZ_DIR = 0;
inline constexpr int VERT_DIR = 1;
inline constexpr int LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2;
inline constexpr int BOTTOM_TEXT = 0, TOP_TEXT = 2;

// font is always the 8 x 8 bitmap font; direction 0 horizontal, 1 vertical (reading
// upwards); each glyph pixel becomes a size x size block.
void settextstyle(int font, int direction, int size);
void settextjustify(int horizontal, int vertical);
void outtextxy(Coord x, Coord y, std::string_view text);  // single-byte code page 437 text
// The box, corners included, that outtextxy(x, y, text) draws within with the text
// settings in force; empty (left > right) for an empty text. x and y within +-2^40.
struct TextBox {
    Coord left, top, right, bottom;
};
TextBox textbox(Coord x, Coord y, std::string_view text);
