#pragma once
// A recorded picture as vector shapes in the screen's 640 x 480 space, where pixel
// (x, y) is the unit square with its top left corner at (x, y): lines from pixel centre
// to pixel centre with their style and thickness, joined into polylines; rings for
// circles; filled rectangles for bars, fills, single pixels and the text's glyph
// squares. Painted in order over the background (index 0), the shapes light the pixels
// the screen shows, up to smoothing along their edges.

#include <cstdint>
#include <vector>

#include "platform/graphics/drawing_record.h"

struct VectorPoint {
    double x, y;
};

struct VectorRect {
    double x, y, w, h;
};

enum class ShapeKind : std::uint8_t {
    Lines,  // stroked polylines, square caps, mitred corners
    Rects,  // the union of filled rectangles, clipped to a disc when clipToDisc
    Ring,   // a stroked circle
};

struct VectorShape {
    ShapeKind kind = ShapeKind::Rects;
    std::uint8_t colour = 0;  // a colour index; 0 is the background
    double width = 1;         // of a stroke
    std::vector<std::vector<VectorPoint>> lines;
    std::vector<VectorRect> rects;
    VectorPoint centre{};  // of a ring, or of the disc that clips rectangles
    double radius = 0;
    bool clipToDisc = false;
};

struct VectorPicture {
    std::vector<VectorShape> shapes;
};

VectorPicture vectorPicture(const DrawingRecord& record);

// The size a vector picture is given on paper, in millimetres; the 640 x 480 space is
// scaled alike in both directions and centred.
struct PageSize {
    double widthMm = 160;
    double heightMm = 120;
};
