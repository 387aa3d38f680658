/*
 * Appends the primitives' calls to the active record and plays a record back through the same
 * primitives. A new call is stamped by note with the graphics state in force; its points, spans or
 * characters go into arrays shared by the whole record, where first and count mark its part. The
 * recording functions use activeDrawingRecord unchecked, so they may run only between
 * startDrawingRecord and stopDrawingRecord.
 */
#include "platform/graphics/drawing_record.h"

#include "platform/graphics/graphics_internal.h"

// Null while recording is off. The record belongs to the caller and must outlive the recording.
DrawingRecord* activeDrawingRecord = nullptr;

namespace {

// The call with the graphics state in force, or nullptr when the record is full.
DrawCall* note(DrawKind kind) {
    DrawingRecord& r = *activeDrawingRecord;
    if (r.overflowed) return nullptr;
    if (r.items() >= maxRecordedItems) {
        // clear() also resets overflowed, so the flag has to be set after it.
        r.clear();
        r.overflowed = true;
        return nullptr;
    }
    const GraphicsState& state = graphicsState();
    DrawCall call;
    call.kind = kind;
    call.colour = colourIndex(state.colour);
    call.thickness = static_cast<std::uint8_t>(state.thickness);
    call.fillPattern = static_cast<std::uint8_t>(state.fillPattern & 0xFF);
    call.fillColour = colourIndex(state.fillColour);
    call.textDirection = static_cast<std::uint8_t>(state.textDirection);
    call.textHorizontal = static_cast<std::uint8_t>(state.textHorizontal);
    call.textVertical = static_cast<std::uint8_t>(state.textVertical);
    call.linePattern = state.linePattern;
    call.textSize = state.textSize;
    r.calls.push_back(call);
    // Points into the vector, so it holds only until the next call is added.
    return &r.calls.back();
}

DrawCall* noteBox(DrawKind kind, Coord x1, Coord y1, Coord x2, Coord y2) {
    DrawCall* call = note(kind);
    if (call != nullptr) {
        call->x1 = x1;
        call->y1 = y1;
        call->x2 = x2;
        call->y2 = y2;
    }
    return call;
}

void useStyle(const DrawCall& call) {
    setcolor(call.colour);
    setfillstyle(call.fillPattern, call.fillColour);
    // The pattern itself, as no public style names every pattern a call can carry.
    GraphicsState& state = graphicsState();
    state.linePattern = call.linePattern;
    state.thickness = call.thickness;
}

}  // namespace

void startDrawingRecord(DrawingRecord& record) {
    record.clear();
    activeDrawingRecord = &record;
}

void stopDrawingRecord() { activeDrawingRecord = nullptr; }

void recordLine(Coord x1, Coord y1, Coord x2, Coord y2) {
    DrawingRecord& r = *activeDrawingRecord;
    const GraphicsState& state = graphicsState();
    // A segment that goes on from the end of the polyline before, drawn alike, joins it.
    if (!r.calls.empty() && !r.overflowed && r.calls.back().kind == DrawKind::Lines) {
        // Only Lines calls add points, so the last point is the end of this polyline. Lines
        // (0,0)-(5,5) and (5,5)-(9,5) drawn alike become one call with count 3.
        const DrawCall& last = r.calls.back();
        const DrawPoint& end = r.points.back();
        if (end.x == x1 && end.y == y1 && last.colour == colourIndex(state.colour) &&
            last.linePattern == state.linePattern && last.thickness == state.thickness &&
            r.items() < maxRecordedItems) {
            r.points.push_back({x2, y2});
            ++r.calls.back().count;
            return;
        }
    }
    DrawCall* call = note(DrawKind::Lines);
    if (call == nullptr) return;
    // Taken before the points are added, so it is the index of the first of them.
    call->first = static_cast<std::uint32_t>(r.points.size());
    call->count = 2;
    r.points.push_back({x1, y1});
    r.points.push_back({x2, y2});
}

void recordPixel(Coord x, Coord y, int colour) {
    DrawCall* call = noteBox(DrawKind::PutPixel, x, y, x, y);
    // Replaces the drawing colour that note stored, as a pixel brings its own.
    if (call != nullptr) call->colour = colourIndex(colour);
}

void recordBar(Coord x1, Coord y1, Coord x2, Coord y2) { noteBox(DrawKind::Bar, x1, y1, x2, y2); }

void recordBar3d(Coord x1, Coord y1, Coord x2, Coord y2, Coord depth, bool top) {
    DrawCall* call = noteBox(DrawKind::Bar3d, x1, y1, x2, y2);
    if (call == nullptr) return;
    call->depth = depth;
    call->top = top;
}

void recordCircle(Coord x, Coord y, Coord radius) {
    DrawCall* call = noteBox(DrawKind::Circle, x, y, x, y);
    if (call != nullptr) call->depth = radius;
}

void recordFloodFill(Coord x, Coord y, int border) {
    DrawCall* call = noteBox(DrawKind::FloodFill, x, y, x, y);
    if (call == nullptr) return;
    call->colour = colourIndex(border);
    // The fill's spans will start here; count stays 0 until recordFillSpan raises it.
    call->first = static_cast<std::uint32_t>(activeDrawingRecord->spans.size());
}

void recordFillSpan(int y, int left, int right) {
    DrawingRecord& r = *activeDrawingRecord;
    // After an overflow the fill was not noted, so its spans have no call to belong to and are
    // dropped.
    if (r.overflowed || r.calls.empty() || r.calls.back().kind != DrawKind::FloodFill) return;
    r.spans.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                       static_cast<std::int16_t>(right)});
    ++r.calls.back().count;
}

void recordText(Coord x, Coord y, std::string_view text) {
    DrawCall* call = noteBox(DrawKind::Text, x, y, x, y);
    if (call == nullptr) return;
    DrawingRecord& r = *activeDrawingRecord;
    // An offset rather than a pointer, because appending may move the string's characters.
    call->first = static_cast<std::uint32_t>(r.texts.size());
    call->count = static_cast<std::uint32_t>(text.size());
    r.texts.append(text);
}

// This lifts an overflow too, so recording resumes with the next picture.
void recordClear() { activeDrawingRecord->clear(); }

void replayDrawingRecord(const DrawingRecord& record) {
    DrawingRecord* const active = activeDrawingRecord;
    // The primitives record themselves while a record is active; left on, replaying the active
    // record would grow the very vector this loop walks.
    activeDrawingRecord = nullptr;
    for (const DrawCall& call : record.calls) {
        useStyle(call);
        switch (call.kind) {
            case DrawKind::Lines:
                // Joins neighbouring points: first 10 and count 3 draw 10-11 and 11-12.
                for (std::uint32_t i = call.first; i + 1 < call.first + call.count; ++i) {
                    const DrawPoint& a = record.points[i];
                    const DrawPoint& b = record.points[i + 1];
                    line(a.x, a.y, b.x, b.y);
                }
                break;
            case DrawKind::PutPixel: putpixel(call.x1, call.y1, call.colour); break;
            case DrawKind::Bar: bar(call.x1, call.y1, call.x2, call.y2); break;
            case DrawKind::Bar3d:
                bar3d(call.x1, call.y1, call.x2, call.y2, call.depth, call.top);
                break;
            case DrawKind::Circle: circle(call.x1, call.y1, call.depth); break;
            // Filled afresh from the seed, not from the spans, so the border must already have
            // been redrawn by the earlier calls.
            case DrawKind::FloodFill: floodfill(call.x1, call.y1, call.colour); break;
            case DrawKind::Text:
                // useStyle leaves the text settings alone, so they are set here, before the text
                // is drawn.
                settextstyle(0, call.textDirection, call.textSize);
                settextjustify(call.textHorizontal, call.textVertical);
                outtextxy(call.x1, call.y1,
                          std::string_view(record.texts).substr(call.first, call.count));
                break;
        }
    }
    activeDrawingRecord = active;
}
