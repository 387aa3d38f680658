#pragma once
// A recording of the drawing calls that made the screen, for pictures that are not the
// screen's pixels (vector files). While a record is on, every public primitive notes
// its call with the graphics state it drew with; the pixels are drawn exactly as
// without it. Clearing the screen empties the record, so it always holds what drew the
// picture since the screen was last blank: made again in order onto a cleared
// surface, the calls light the same pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

enum class DrawKind : std::uint8_t {
    Lines,      // a polyline: one call per segment, each a `line` of the same style
    PutPixel,   // putpixel at (x1, y1) in colour
    Bar,        // bar (x1, y1)-(x2, y2), corners in order, with the fill style
    Bar3d,      // bar3d likewise, outline in colour and line style; depth and top
    Circle,     // circle around (x1, y1) of radius depth
    FloodFill,  // floodfill seeded at (x1, y1), bounded by colour; the spans it filled
    Text,       // outtextxy at (x1, y1) with the text settings
};

struct DrawCall {
    DrawKind kind = DrawKind::PutPixel;
    std::uint8_t colour = 0;  // drawing colour; a pixel's colour; a flood fill's border
    std::uint8_t thickness = 1;
    std::uint8_t fillPattern = 1;
    std::uint8_t fillColour = 0;
    std::uint8_t textDirection = HORIZ_DIR;
    std::uint8_t textHorizontal = LEFT_TEXT;
    std::uint8_t textVertical = TOP_TEXT;
    std::uint16_t linePattern = 0xFFFF;
    bool top = false;
    int textSize = 1;
    Coord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Coord depth = 0;          // a bar's depth, a circle's radius
    std::uint32_t first = 0;  // Lines: points; FloodFill: spans; Text: characters
    std::uint32_t count = 0;
};

struct DrawPoint {
    Coord x, y;
};

// One row of pixels that a flood fill painted, left to right inclusive.
struct FillSpan {
    std::int16_t y, left, right;
};

struct DrawingRecord {
    std::vector<DrawCall> calls;
    std::vector<DrawPoint> points;
    std::vector<FillSpan> spans;
    std::string texts;
    // Set when the calls outgrew maxRecordedItems: the record no longer shows the
    // picture and is kept empty from then on.
    bool overflowed = false;

    void clear() {
        calls.clear();
        points.clear();
        spans.clear();
        texts.clear();
        overflowed = false;
    }
    std::size_t items() const { return calls.size() + points.size() + spans.size() + texts.size(); }
};

// A point takes 16 bytes, a call 56: the widest charts, millions of segments and
// hundreds of thousands of markers, stay within a few hundred megabytes.
inline constexpr std::size_t maxRecordedItems = std::size_t{1} << 24;

// Starts recording into record (emptied first); one record at a time.
void startDrawingRecord(DrawingRecord& record);
void stopDrawingRecord();

// Makes the recorded calls again with the primitives, recording off, from the state
// each call notes; the caller clears the screen first.
void replayDrawingRecord(const DrawingRecord& record);

// Row y of a fill pattern as the fills paint it: bit 7 is every column x with x mod 8 = 0.
std::uint8_t fillPatternRow(int fillPattern, int y);

// The primitives' side. Each is called at a primitive's entry, before it draws, with
// the arguments it was given, and reads the graphics state itself.
extern DrawingRecord* activeDrawingRecord;
void recordLine(Coord x1, Coord y1, Coord x2, Coord y2);
void recordPixel(Coord x, Coord y, int colour);
void recordBar(Coord x1, Coord y1, Coord x2, Coord y2);
void recordBar3d(Coord x1, Coord y1, Coord x2, Coord y2, Coord depth, bool top);
void recordCircle(Coord x, Coord y, Coord radius);
void recordFloodFill(Coord x, Coord y, int border);
void recordFillSpan(int y, int left, int right);  // while the flood fill just noted runs
void recordText(Coord x, Coord y, std::string_view text);
void recordClear();
