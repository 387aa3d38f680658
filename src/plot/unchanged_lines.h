#pragma once
// Which of the line calls kept for one curve change no pixel when a solid, thin curve
// makes them again: a line between two pixels that hold the curve's own colour, from
// its own earlier calls, lights only those two pixels in that colour. Every kept call
// is told here in order; the pixels the calls may paint in another colour (red lines
// and pixels, markers, labels) become unknown again.

#include <cstdint>
#include <string_view>
#include <vector>

#include "plot/map_to_screen.h"
#include "plot/sweep_state.h"

// How far a curve's marker reaches from its point: markerSize, one more for a thick
// outline; 0 for a single pixel or no marker.
Coord markerReach(const CurveSettings& curve);

class UnchangedLines {
  public:
    // Starts over with nothing known, for curves whose markers reach at most `reach`.
    void begin(Coord reach);
    void colour(Ink ink);
    void move(ScreenPoint p);
    void pixel(ScreenPoint p, Ink ink);
    // Each returns whether the call changes nothing and so can be left out.
    bool lineTo(ScreenPoint p);
    bool columnRun(Coord x, Coord from, Coord to);
    // A marker at p, and a label at `at`, in whatever colour.
    void marker(ScreenPoint p);
    void text(ScreenPoint at, std::string_view text);

  private:
    bool known(Coord x, Coord y) const;
    void set(Coord x, Coord y, bool lineColour);
    // Whether every row from top to bottom of column x is known, and then sets them.
    bool knownRows(Coord x, Coord top, Coord bottom) const;
    void setRows(Coord x, Coord top, Coord bottom, bool lineColour);
    void forget(Coord x1, Coord y1, Coord x2, Coord y2);

    // A bit set where a pixel holds the curve's line colour, column by column: the
    // columns of the curve's runs and of its labels' and markers' boxes are a few words.
    std::vector<std::uint64_t> known_;
    Coord reach_ = 0;
    int ink_ = -1;  // the Ink of the colour in force, -1 before the first
    ScreenPoint position_;
    bool positionKnown_ = false;
    bool tracking_ = false;
};
