#pragma once
// The graphics calls of a curve's sweep. Every call that paints or changes the graphics
// state goes through these, naming the curve's own settings (its line style, colour,
// marker) rather than their values, so that the calls made for one curve can be kept
// and made again for another curve whose samples take the same path: the path never
// depends on a colour, a style or a marker.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plot/map_to_screen.h"
#include "plot/sweep_state.h"

// setlinestyle with the current curve's lineStyle and thickness.
void paintLineStyle();
void paintColour(Ink ink);
void paintMove(ScreenPoint p);
void paintPixel(ScreenPoint p, Ink ink);
void paintLineTo(ScreenPoint p);
// lineto(p) again right after paintLineTo(p), when several samples share the pixel.
void paintLineToAgain(ScreenPoint p);
// lineto to every row of column x from row `from` to row `to` (either way round, all of
// them on the screen), each row followed by a lineto from itself where several samples
// share its pixel: every row between the ends, and each end if its flag says so (a
// single row: againAtFrom).
void paintColumnRun(Coord x, Coord from, Coord to, bool againAtFrom, bool againAtTo);
// The current curve's marker at p (its fill style set first); ends with moveto(p).
void paintMarker(ScreenPoint p, Ink ink);
// Text at `at` in the current colour; at most 4 characters.
void paintText(ScreenPoint at, const std::string& text);

// The calls of one curve, kept compactly: one word for a call on the screen, a side
// entry for one with a point off it or a text.
struct PaintRecord {
    std::vector<std::uint32_t> calls;
    struct Far {
        Coord x;
        Coord y;
        char text[4];
    };
    std::vector<Far> far;
    CurveSweep end;  // the sweep state the curve left
    bool complete = false;
    Coord markerReach = 0;           // the farthest marker the lines flagged unchanged allow
    std::size_t unchangedLines = 0;  // the line calls flagged so
};

// Begins keeping the calls in record (cleared first) while they are made; calls beyond
// maxPaintCalls, or far entries beyond maxFarCalls, end the keeping and leave the
// record incomplete. A record of the widest documents takes about 4 bytes per line
// drawn: 12 MB for 3 million.
inline constexpr std::size_t maxPaintCalls = std::size_t{1} << 23;
inline constexpr std::size_t maxFarCalls = std::size_t{1} << 20;
// The line calls that change nothing when a solid thin curve whose markers reach at
// most markerReach makes them again are flagged, and left out by such a curve.
void startPaintRecord(PaintRecord& record, Coord markerReach);
// The same without making the calls, for a curve whose painting a later one may paint
// over; where a bound is met the calls kept so far are made, and the rest as they come.
void startUnpaintedRecord(PaintRecord& record, Coord markerReach);
// Ends the keeping; the record is complete unless a bound was met.
void stopPaintRecord();

// Where a record kept without painting grows and goes: claim asks for `words` more
// words of memory for it (a far entry takes six) and may refuse them; handOver takes
// the calls kept so far (at most paintBlock of them and the far entries they name),
// whose replay comes before that of the calls kept after them, and leaves the record
// empty.
class PaintRecordRoom {
  public:
    virtual bool claim(std::size_t words) = 0;
    virtual void handOver(PaintRecord& record) = 0;

  protected:
    ~PaintRecordRoom() = default;
};
inline constexpr std::size_t paintBlock = std::size_t{1} << 16;
// What keeping without painting throws when room is refused: the sweep that made the
// calls ends there.
struct PaintRecordEnded {};
// Begins keeping the calls of this thread in record (cleared first) without making
// them: for a curve swept on a thread of its own, whose calls replayPaintRecord makes
// later, block by block, on the thread that paints. No line is flagged unchanged.
// stopPaintRecord ends it.
void startUnpaintedRecord(PaintRecord& record, PaintRecordRoom& room);
// Makes the kept calls again for the current curve (sweep.curve), with its settings.
void replayPaintRecord(const PaintRecord& record);

// The colour red ink paints in.
inline constexpr int redInkColour = 4;

// Each marker the record draws, in order: its point, its ink, and whether the colour in
// force there (the one its outline is drawn in) is of the same ink.
void forEachMarker(const PaintRecord& record,
                   const std::function<void(ScreenPoint p, Ink ink, bool outlineOfInk)>& visit);
