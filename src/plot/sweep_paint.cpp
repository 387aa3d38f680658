#include "plot/sweep_paint.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/document_state.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/run_state.h"
#include "plot/unchanged_lines.h"

namespace {

enum class Call : std::uint32_t {
    LineStyle,
    Colour,
    Move,
    Pixel,
    LineTo,
    LineToAgain,
    Marker,
    Text,
    ColumnRun
};

// A word: bits 0-9 the column, 10-18 the row (or bits 0-19 the index of a far entry),
// bit 21 the ink, bit 22 set for a far entry, bit 23 set for a line that changes
// nothing when a solid thin curve makes it, bits 24-27 the call. A column run has its
// two flags in bits 19 and 20 and is followed by a word with its last row.
constexpr std::uint32_t farIndexMask = (1u << 20) - 1;
constexpr std::uint32_t againAtFromBit = 1u << 19;
constexpr std::uint32_t againAtToBit = 1u << 20;
constexpr std::uint32_t inkBit = 1u << 21;
constexpr std::uint32_t farBit = 1u << 22;
constexpr std::uint32_t unchangedBit = 1u << 23;
constexpr int callShift = 24;

// The record being kept by this thread, and what the calls kept so far leave set:
// nothing else in a curve's painting sets the line style or the colour, so setting
// either again to the same changes nothing and is not kept.
thread_local constinit PaintRecord* recording = nullptr;
thread_local constinit bool styleKept = false;
thread_local constinit int keptInk = -1;  // the Ink of the last colour kept, or -1
// Whether the calls are made as well as kept; while a record is kept without painting,
// the room it grows in.
thread_local constinit bool painting = true;
thread_local constinit PaintRecordRoom* unpaintedRoom = nullptr;
thread_local UnchangedLines unchangedLines;
const RunStateEntry recordingEntry([] {
    recording = nullptr;
    styleKept = false;
    keptInk = -1;
    painting = true;
    unpaintedRoom = nullptr;
    unchangedLines = UnchangedLines{};
});

// Ends the keeping at a bound. A record kept without painting ends its sweep too, or,
// with no room to hand it over to, is painted now, the calls after it as they are made.
void endKeeping() {
    const PaintRecord* kept = recording;
    recording = nullptr;
    if (painting) return;
    painting = true;
    if (unpaintedRoom == nullptr) return replayPaintRecord(*kept);
    unpaintedRoom = nullptr;
    throw PaintRecordEnded{};
}

// Room for one more entry of `entries`, each `words` words, claimed while the record is
// kept without painting: doubling from a small start, the calls up to a block (with the
// last row of a column run beyond it).
template <typename Entry>
void makeRoom(std::vector<Entry>& entries, std::size_t words, std::size_t most) {
    if (unpaintedRoom == nullptr || entries.size() < entries.capacity()) return;
    const std::size_t grown = std::min(std::max<std::size_t>(entries.capacity() * 2, 256), most);
    if (!unpaintedRoom->claim((grown - entries.capacity()) * words)) endKeeping();
    entries.reserve(grown);
}

void keepWord(std::uint32_t word) {
    makeRoom(recording->calls, 1, paintBlock + 1);
    recording->calls.push_back(word);
}

// The flag of a line call that the kept calls before it make changeless.
std::uint32_t unchangedFlag(bool unchanged) {
    if (!unchanged) return 0;
    ++recording->unchangedLines;
    return unchangedBit;
}

int colourOf(Ink ink) { return ink == Ink::Red ? redInkColour : sweptCurve().lineColour; }

void keep(Call call, Ink ink, ScreenPoint p, const char* text = nullptr, std::uint32_t flags = 0) {
    PaintRecord& r = *recording;
    if (unpaintedRoom != nullptr && r.calls.size() >= paintBlock) unpaintedRoom->handOver(r);
    if (r.calls.size() >= maxPaintCalls) return endKeeping();
    std::uint32_t word = static_cast<std::uint32_t>(call) << callShift | flags;
    if (ink == Ink::Red) word |= inkBit;
    if (text == nullptr && p.x >= 0 && p.x < screenWidth && p.y >= 0 && p.y < screenHeight) {
        word |= static_cast<std::uint32_t>(p.x) | static_cast<std::uint32_t>(p.y) << 10;
    } else {
        if (r.far.size() >= maxFarCalls) return endKeeping();
        PaintRecord::Far entry{p.x, p.y, {}};
        if (text != nullptr) std::memcpy(entry.text, text, strnlen(text, sizeof entry.text));
        word |= farBit | static_cast<std::uint32_t>(r.far.size());
        makeRoom(r.far, sizeof entry / sizeof word, paintBlock + 1);
        r.far.push_back(entry);
    }
    keepWord(word);
}

void doLineStyle() {
    const CurveSettings& curve = sweptCurve();
    setlinestyle(curveLineStyle(curve), 0, curve.thickLine ? 3 : 1);
}

// A line from p to itself right after a line to p: with a solid thin line it lights
// p again in the same colour, which changes nothing.
bool againChangesNothing() {
    const CurveSettings& curve = sweptCurve();
    return curveLineStyle(curve) == 0 && !curve.thickLine;
}

void doLineToAgain(ScreenPoint p) {
    if (!againChangesNothing()) lineto(p.x, p.y);
}

// The linetos of a column run. The patterns light both pixels of a line of one step,
// so a solid line lights the same union of pixels as the rows one by one: the first
// lineto, then one line from the first row to the last, the ends drawn again as flagged
// (the inner rows drawn again light nothing the line does not).
void doColumnRun(Coord x, Coord from, Coord to, bool againAtFrom, bool againAtTo) {
    lineto(x, from);
    if (againAtFrom) doLineToAgain({x, from});
    if (to == from) return;
    if (curveLineStyle(sweptCurve()) == 0) {
        lineto(x, to);
    } else {
        const Coord direction = to > from ? 1 : -1;
        for (Coord row = from + direction; row != to; row += direction) {
            lineto(x, row);
            doLineToAgain({x, row});
        }
        lineto(x, to);
    }
    if (againAtTo) doLineToAgain({x, to});
}

void doMarker(ScreenPoint p, int colour) {
    const CurveSettings& curve = sweptCurve();
    const Coord size = curve.markerSize;
    setfillstyle(curve.fillMarker ? 1 : 0, colour);
    switch (curve.markerKind) {
        case 0: putpixel(p.x, p.y, colour); break;
        case 1:
            if (curve.fillMarker && size > 1)
                filledCircle(p.x, p.y, size, colour);
            else
                circle(p.x, p.y, size);
            break;
        case 2: bar3d(p.x - size, p.y - size, p.x + size, p.y + size, 0, true); break;
        default: break;
    }
    moveto(p.x, p.y);
}

}  // namespace

void paintLineStyle() {
    if (recording && !styleKept) {
        keep(Call::LineStyle, Ink::Line, {});
        styleKept = true;
    }
    if (painting) doLineStyle();
}

void paintColour(Ink ink) {
    if (recording && keptInk != static_cast<int>(ink)) {
        keep(Call::Colour, ink, {});
        keptInk = static_cast<int>(ink);
        unchangedLines.colour(ink);
    }
    if (painting) setcolor(colourOf(ink));
}

void paintMove(ScreenPoint p) {
    if (recording) {
        keep(Call::Move, Ink::Line, p);
        unchangedLines.move(p);
    }
    if (painting) moveto(p.x, p.y);
}

void paintPixel(ScreenPoint p, Ink ink) {
    if (recording) {
        keep(Call::Pixel, ink, p);
        unchangedLines.pixel(p, ink);
    }
    if (painting) putpixel(p.x, p.y, colourOf(ink));
}

void paintLineTo(ScreenPoint p) {
    if (recording)
        keep(Call::LineTo, Ink::Line, p, nullptr, unchangedFlag(unchangedLines.lineTo(p)));
    if (painting) lineto(p.x, p.y);
}

void paintLineToAgain(ScreenPoint p) {
    if (recording) keep(Call::LineToAgain, Ink::Line, p);
    if (painting) doLineToAgain(p);
}

void paintColumnRun(Coord x, Coord from, Coord to, bool againAtFrom, bool againAtTo) {
    if (recording) {
        keep(Call::ColumnRun, Ink::Line, {x, from}, nullptr,
             (againAtFrom ? againAtFromBit : 0) | (againAtTo ? againAtToBit : 0) |
                 unchangedFlag(unchangedLines.columnRun(x, from, to)));
        if (recording) keepWord(static_cast<std::uint32_t>(to));
    }
    if (painting) doColumnRun(x, from, to, againAtFrom, againAtTo);
}

void paintMarker(ScreenPoint p, Ink ink) {
    if (recording) {
        keep(Call::Marker, ink, p);
        unchangedLines.marker(p);
    }
    if (painting) doMarker(p, colourOf(ink));
}

void paintText(ScreenPoint at, const std::string& text) {
    if (recording) {
        keep(Call::Text, Ink::Line, at, text.c_str());
        unchangedLines.text(at, text);
    }
    if (painting) outtextxy(at.x, at.y, text);
}

void startPaintRecord(PaintRecord& record, Coord markerReach) {
    record.calls.clear();
    record.far.clear();
    record.complete = false;
    record.markerReach = markerReach;
    record.unchangedLines = 0;
    recording = &record;
    styleKept = false;
    keptInk = -1;
    unchangedLines.begin(markerReach);
}

void startUnpaintedRecord(PaintRecord& record, Coord markerReach) {
    startPaintRecord(record, markerReach);
    painting = false;
}

void startUnpaintedRecord(PaintRecord& record, PaintRecordRoom& room) {
    startPaintRecord(record, 0);
    unchangedLines = UnchangedLines{};
    painting = false;
    unpaintedRoom = &room;
}

void stopPaintRecord() {
    if (recording) recording->complete = true;
    recording = nullptr;
    painting = true;
    unpaintedRoom = nullptr;
}

namespace {

// The point of a kept call, and its far entry if it has one.
ScreenPoint pointOf(const PaintRecord& record, std::uint32_t word, const PaintRecord::Far*& far) {
    if ((word & farBit) != 0) {
        far = &record.far[word & farIndexMask];
        return {far->x, far->y};
    }
    return {static_cast<Coord>(word & 0x3FF), static_cast<Coord>((word >> 10) & 0x1FF)};
}

Ink inkOf(std::uint32_t word) { return (word & inkBit) != 0 ? Ink::Red : Ink::Line; }

}  // namespace

void replayPaintRecord(const PaintRecord& record) {
    const int lineColour = sweptCurve().lineColour;
    const bool skipAgain = againChangesNothing();
    // The lines flagged unchanged were worked out for a solid thin curve whose markers
    // reach no farther than the record says.
    const bool skipUnchanged = skipAgain && markerReach(sweptCurve()) <= record.markerReach;
    for (std::size_t i = 0; i < record.calls.size(); ++i) {
        const std::uint32_t word = record.calls[i];
        const auto call = static_cast<Call>(word >> callShift);
        if (call == Call::LineToAgain && skipAgain) continue;
        const int colour = (word & inkBit) != 0 ? redInkColour : lineColour;
        const PaintRecord::Far* far = nullptr;
        ScreenPoint p = pointOf(record, word, far);
        if (skipUnchanged && (word & unchangedBit) != 0) {
            // Only the position the line leaves matters.
            if (call == Call::ColumnRun) p.y = static_cast<Coord>(record.calls[++i]);
            moveto(p.x, p.y);
            continue;
        }
        switch (call) {
            case Call::LineStyle: doLineStyle(); break;
            case Call::Colour: setcolor(colour); break;
            case Call::Move: moveto(p.x, p.y); break;
            case Call::Pixel: putpixel(p.x, p.y, colour); break;
            case Call::LineTo: lineto(p.x, p.y); break;
            case Call::LineToAgain: lineto(p.x, p.y); break;
            case Call::Marker: doMarker(p, colour); break;
            case Call::ColumnRun:
                doColumnRun(p.x, p.y, static_cast<Coord>(record.calls[++i]),
                            (word & againAtFromBit) != 0, (word & againAtToBit) != 0);
                break;
            case Call::Text:
                outtextxy(p.x, p.y, std::string_view(far->text, strnlen(far->text, 4)));
                break;
        }
    }
}

void forEachMarker(const PaintRecord& record,
                   const std::function<void(ScreenPoint p, Ink ink, bool outlineOfInk)>& visit) {
    std::optional<Ink> colour;  // the ink of the colour in force, none before the first
    for (std::size_t i = 0; i < record.calls.size(); ++i) {
        const std::uint32_t word = record.calls[i];
        switch (static_cast<Call>(word >> callShift)) {
            case Call::Colour: colour = inkOf(word); break;
            case Call::ColumnRun: ++i; break;
            case Call::Marker: {
                const PaintRecord::Far* far = nullptr;
                visit(pointOf(record, word, far), inkOf(word), colour == inkOf(word));
                break;
            }
            default: break;
        }
    }
}
