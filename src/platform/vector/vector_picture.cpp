// Drawing calls to vector shapes. Each primitive becomes the shapes that cover the
// pixels it lights: a line is the stroke between the centres of its end pixels, cut to
// a box just around the screen so that far-off lines keep small numbers; a styled
// line becomes the dashes of its pattern, read one bit per step along its major axis
// from its first end as the screen does; a fill becomes the rows it painted.

#include "platform/vector/vector_picture.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "platform/graphics/font.h"
#include "platform/graphics/text_placement.h"

namespace {

__extension__ typedef __int128 Wide;

// The box that lines are cut to, in pixel coordinates: a few pixels beyond every edge.
constexpr long double boxLeft = -4, boxTop = -4;
constexpr long double boxRight = screenWidth + 3, boxBottom = screenHeight + 3;

struct Point {
    long double x, y;
};

bool inBox(long double x, long double y) {
    return x >= boxLeft && x <= boxRight && y >= boxTop && y <= boxBottom;
}

// Liang-Barsky: cuts the segment a-b to the box; false when nothing of it is inside.
bool clipToBox(Point& a, Point& b) {
    long double t0 = 0, t1 = 1;
    const long double dx = b.x - a.x, dy = b.y - a.y;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {a.x - boxLeft, boxRight - a.x, a.y - boxTop, boxBottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const Point start = a;
    if (t1 < 1) b = {start.x + t1 * dx, start.y + t1 * dy};
    if (t0 > 0) a = {start.x + t0 * dx, start.y + t0 * dy};
    return true;
}

class Builder {
  public:
    VectorPicture picture;

    // The shape that the next piece goes into: the last one when it is alike.
    VectorShape& shape(ShapeKind kind, std::uint8_t colour, double width = 1) {
        if (!picture.shapes.empty()) {
            VectorShape& last = picture.shapes.back();
            if (last.kind == kind && kind != ShapeKind::Ring && last.colour == colour &&
                last.width == width && !last.clipToDisc)
                return last;
        }
        return fresh(kind, colour, width);
    }

    VectorShape& fresh(ShapeKind kind, std::uint8_t colour, double width = 1) {
        VectorShape s;
        s.kind = kind;
        s.colour = colour;
        s.width = width;
        picture.shapes.push_back(std::move(s));
        return picture.shapes.back();
    }

    void rect(std::uint8_t colour, Wide x, Wide y, Wide w, Wide h) {
        shape(ShapeKind::Rects, colour)
            .rects.push_back({static_cast<double>(x), static_cast<double>(y),
                              static_cast<double>(w), static_cast<double>(h)});
    }

    // The pixel a line of no length lights: a thick line's three pixels stand along its
    // minor axis, which for no length is y.
    void dot(std::uint8_t colour, bool thick, bool xMajor, long double x, long double y) {
        if (!inBox(x, y)) return;
        const Wide px = static_cast<Wide>(std::nearbyint(x));
        const Wide py = static_cast<Wide>(std::nearbyint(y));
        if (!thick) {
            rect(colour, px, py, 1, 1);
        } else if (xMajor) {
            rect(colour, px, py - 1, 1, 3);
        } else {
            rect(colour, px - 1, py, 3, 1);
        }
    }

    // A stroke from pixel centre to pixel centre; it goes on from the last stroke when it
    // starts where that one ended, and a stroke on in the same direction only moves the
    // end.
    void stroke(std::uint8_t colour, double width, Point a, Point b) {
        if (!clipToBox(a, b)) return;
        const VectorPoint p{static_cast<double>(a.x) + 0.5, static_cast<double>(a.y) + 0.5};
        const VectorPoint q{static_cast<double>(b.x) + 0.5, static_cast<double>(b.y) + 0.5};
        VectorShape& s = shape(ShapeKind::Lines, colour, width);
        if (!s.lines.empty() && s.lines.back().back().x == p.x && s.lines.back().back().y == p.y) {
            std::vector<VectorPoint>& line = s.lines.back();
            if (q.x == p.x && q.y == p.y) return;
            if (line.size() >= 2) {
                const VectorPoint& o = line[line.size() - 2];
                const double ux = p.x - o.x, uy = p.y - o.y, vx = q.x - p.x, vy = q.y - p.y;
                if (ux * vy - uy * vx == 0 && ux * vx + uy * vy > 0) {
                    line.back() = q;
                    return;
                }
            }
            line.push_back(q);
            return;
        }
        s.lines.push_back({p, q});
    }

    void segment(const DrawCall& call, DrawPoint a, DrawPoint b) {
        const bool thick = call.thickness == 3;
        const double width = thick ? 3 : 1;
        const Wide dx = Wide{b.x} - a.x, dy = Wide{b.y} - a.y;
        const Wide adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        const bool xMajor = adx >= ady;
        const Wide n = xMajor ? adx : ady;
        const auto lit = [&](Wide k) { return (call.linePattern & (0x8000u >> (k % 16))) != 0; };
        const Point from{static_cast<long double>(a.x), static_cast<long double>(a.y)};
        if (n == 0) {
            if (!lit(0)) return;
            // A line to the end of the stroke before lights nothing new.
            if (!picture.shapes.empty()) {
                const VectorShape& last = picture.shapes.back();
                if (last.kind == ShapeKind::Lines && last.colour == call.colour &&
                    last.width == width && !last.lines.empty() &&
                    last.lines.back().back().x == static_cast<double>(from.x) + 0.5 &&
                    last.lines.back().back().y == static_cast<double>(from.y) + 0.5)
                    return;
            }
            dot(call.colour, thick, true, from.x, from.y);
            return;
        }
        const Point to{static_cast<long double>(b.x), static_cast<long double>(b.y)};
        if (call.linePattern == 0xFFFF) {
            stroke(call.colour, width, from, to);
            return;
        }
        // The steps whose major coordinate lies in the box.
        const Wide majorStart = xMajor ? a.x : a.y;
        const int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
        const Wide majorMax = (xMajor ? screenWidth : screenHeight) + 3;
        Wide lo = 0, hi = n;
        if (step > 0) {
            lo = std::max(lo, -4 - majorStart);
            hi = std::min(hi, majorMax - majorStart);
        } else {
            lo = std::max(lo, majorStart - majorMax);
            hi = std::min(hi, majorStart + 4);
        }
        const auto at = [&](Wide k) {
            const long double t = static_cast<long double>(k) / static_cast<long double>(n);
            return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        };
        for (Wide k = lo; k <= hi; ++k) {
            if (!lit(k)) continue;
            Wide end = k;
            while (end < hi && lit(end + 1)) ++end;
            if (end == k) {
                const Point p = at(k);
                dot(call.colour, thick, xMajor, p.x, p.y);
            } else {
                stroke(call.colour, width, at(k), at(end));
            }
            k = end;
        }
    }

    // Row y of a fill from left to right, on the screen, in the pattern's colours.
    void fillRow(int pattern, std::uint8_t colour, int y, int left, int right) {
        const unsigned bits = fillPatternRow(pattern, y);
        if (bits != 0xFFu) rect(0, left, y, right - left + 1, 1);
        if (bits == 0) return;
        for (int x = left; x <= right; ++x) {
            if ((bits & (0x80u >> (x & 7))) == 0) continue;
            int end = x;
            while (end < right && (bits & (0x80u >> ((end + 1) & 7))) != 0) ++end;
            rect(colour, x, y, end - x + 1, 1);
            x = end;
        }
    }

    // Whether every row of the pattern is the same, all set or all clear.
    static bool uniform(int pattern) {
        const std::uint8_t first = fillPatternRow(pattern, 0);
        if (first != 0 && first != 0xFF) return false;
        for (int y = 1; y < 8; ++y)
            if (fillPatternRow(pattern, y) != first) return false;
        return true;
    }

    void bar(const DrawCall& call) {
        const Wide left = std::max<Wide>(std::min(call.x1, call.x2), 0);
        const Wide right = std::min<Wide>(std::max(call.x1, call.x2), screenWidth - 1);
        const Wide top = std::max<Wide>(std::min(call.y1, call.y2), 0);
        const Wide bottom = std::min<Wide>(std::max(call.y1, call.y2), screenHeight - 1);
        if (left > right || top > bottom) return;
        if (uniform(call.fillPattern)) {
            const std::uint8_t colour =
                fillPatternRow(call.fillPattern, 0) != 0 ? call.fillColour : 0;
            rect(colour, left, top, right - left + 1, bottom - top + 1);
            return;
        }
        for (Wide y = top; y <= bottom; ++y)
            fillRow(call.fillPattern, call.fillColour, static_cast<int>(y), static_cast<int>(left),
                    static_cast<int>(right));
    }

    void bar3d(const DrawCall& call) {
        bar(call);
        const Coord l = std::min(call.x1, call.x2), r = std::max(call.x1, call.x2);
        const Coord t = std::min(call.y1, call.y2), b = std::max(call.y1, call.y2);
        if (l == r || t == b) {
            segment(call, {l, t}, {r, b});
        } else if (call.linePattern == 0xFFFF) {
            // One closed outline; a solid side lights the same pixels in any direction.
            segment(call, {l, t}, {r, t});
            segment(call, {r, t}, {r, b});
            segment(call, {r, b}, {l, b});
            segment(call, {l, b}, {l, t});
        } else {
            segment(call, {l, t}, {r, t});
            segment(call, {l, b}, {r, b});
            segment(call, {l, t}, {l, b});
            segment(call, {r, t}, {r, b});
        }
        if (call.depth <= 0) return;
        const auto shifted = [](Coord value, Coord by, bool up) {
            const Wide result = up ? Wide{value} - by : Wide{value} + by;
            return static_cast<Coord>(std::clamp<Wide>(result, INT64_MIN, INT64_MAX));
        };
        const Coord backRight = shifted(r, call.depth, false),
                    backLeft = shifted(l, call.depth, false);
        const Coord backTop = shifted(t, call.depth, true),
                    backBottom = shifted(b, call.depth, true);
        segment(call, {r, b}, {backRight, backBottom});
        segment(call, {backRight, backTop}, {backRight, backBottom});
        if (call.top) {
            segment(call, {l, t}, {backLeft, backTop});
            segment(call, {backLeft, backTop}, {backRight, backTop});
            segment(call, {r, t}, {backRight, backTop});
        }
    }

    void circle(const DrawCall& call) {
        const Wide r = call.depth, cx = call.x1, cy = call.y1;
        const bool thick = call.thickness == 3;
        if (r < 0 || cx + r + 1 < 0 || cx - r - 1 >= screenWidth || cy + r + 1 < 0 ||
            cy - r - 1 >= screenHeight)
            return;
        if (r == 0) {
            rect(call.colour, cx, cy, 1, 1);
            if (!thick) return;
        }
        VectorShape& ring = fresh(ShapeKind::Ring, call.colour, thick && r > 0 ? 3 : 1);
        ring.centre = {static_cast<double>(cx) + 0.5, static_cast<double>(cy) + 0.5};
        ring.radius = static_cast<double>(r == 0 ? 1 : r);
    }

    // A marker's fill: seeded just inside a circle of its border colour and kept inside
    // it, it is the disc of that circle, cut where a line of the same colour crosses it.
    bool fillsCircle(const DrawCall& call, const DrawCall* before,
                     const std::vector<FillSpan>& spans) const {
        if (before == nullptr || before->kind != DrawKind::Circle || before->depth < 2 ||
            before->colour != call.colour || before->x1 + 1 != call.x1 || before->y1 + 1 != call.y1)
            return false;
        const Wide r2 = Wide{before->depth} * before->depth;
        for (std::uint32_t i = call.first; i < call.first + call.count; ++i) {
            const FillSpan& s = spans[i];
            const Wide dy = s.y - before->y1;
            const Wide dl = s.left - before->x1, dr = s.right - before->x1;
            if (dl * dl + dy * dy > r2 || dr * dr + dy * dy > r2) return false;
        }
        return true;
    }

    void floodFill(const DrawCall& call, const DrawCall* before,
                   const std::vector<FillSpan>& spans) {
        if (call.count == 0) return;
        if (uniform(call.fillPattern)) {
            const std::uint8_t colour =
                fillPatternRow(call.fillPattern, 0) != 0 ? call.fillColour : 0;
            VectorShape* s = nullptr;
            if (fillsCircle(call, before, spans)) {
                s = &fresh(ShapeKind::Rects, colour);
                s->clipToDisc = true;
                s->centre = {static_cast<double>(before->x1) + 0.5,
                             static_cast<double>(before->y1) + 0.5};
                s->radius = static_cast<double>(before->depth);
            } else {
                s = &shape(ShapeKind::Rects, colour);
            }
            // Inside a disc the rows reach half a pixel further each way, under the circle and
            // the line that bound them: where two smoothed edges of one colour meet, the
            // background would show through as a seam.
            const double grow = s->clipToDisc ? 0.5 : 0;
            for (std::uint32_t i = call.first; i < call.first + call.count; ++i)
                s->rects.push_back({spans[i].left - grow, spans[i].y - grow,
                                    spans[i].right - spans[i].left + 1 + 2 * grow, 1 + 2 * grow});
            return;
        }
        for (std::uint32_t i = call.first; i < call.first + call.count; ++i)
            fillRow(call.fillPattern, call.fillColour, spans[i].y, spans[i].left, spans[i].right);
    }

    // The text's glyph pixels as squares of the text size, placed as outtextxy places
    // them.
    void text(const DrawCall& call, std::string_view text) {
        const TextPlacement place(call.x1, call.y1, text.size(), call.textDirection, call.textSize,
                                  call.textHorizontal, call.textVertical);
        const bool vertical = place.vertical();
        const Wide size = call.textSize;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!place.visible(i)) continue;
            const Wide cellX = place.cellX(i), cellY = place.cellY(i);
            const Glyph& glyph = fontGlyphs[static_cast<unsigned char>(text[i])];
            for (int row = 0; row < glyphSize; ++row) {
                const unsigned bits = glyph[static_cast<std::size_t>(row)];
                for (int column = 0; column < glyphSize; ++column) {
                    if ((bits & (0x80u >> column)) == 0) continue;
                    int end = column;
                    while (end + 1 < glyphSize && (bits & (0x80u >> (end + 1))) != 0) ++end;
                    const Wide run = end - column + 1;
                    if (vertical) {
                        rect(call.colour, cellX + size * row, cellY + size * (glyphSize - 1 - end),
                             size, size * run);
                    } else {
                        rect(call.colour, cellX + size * column, cellY + size * row, size * run,
                             size);
                    }
                    column = end;
                }
            }
        }
    }
};

// Touching rectangles of one row, then of one column, become one.
void mergeRects(std::vector<VectorRect>& rects) {
    const auto merge = [&](bool rows) {
        const auto key = [rows](const VectorRect& r) {
            return rows ? std::make_tuple(r.y, r.h, r.x) : std::make_tuple(r.x, r.w, r.y);
        };
        std::sort(rects.begin(), rects.end(),
                  [&](const VectorRect& a, const VectorRect& b) { return key(a) < key(b); });
        std::vector<VectorRect> merged;
        for (const VectorRect& r : rects) {
            if (!merged.empty()) {
                VectorRect& m = merged.back();
                if (rows && m.y == r.y && m.h == r.h && r.x <= m.x + m.w) {
                    m.w = std::max(m.w, r.x + r.w - m.x);
                    continue;
                }
                if (!rows && m.x == r.x && m.w == r.w && r.y <= m.y + m.h) {
                    m.h = std::max(m.h, r.y + r.h - m.y);
                    continue;
                }
            }
            merged.push_back(r);
        }
        rects = std::move(merged);
    };
    merge(true);
    merge(false);
}

// A curve drawn as many lines between neighbouring pixels is a staircase. Its corners are
// dropped where the line without them passes within one pixel (Douglas-Peucker), so that
// it shows as the smooth line the pixels stand for and still passes by each of them; a
// staircase's corners stand up to about a pixel from the line it follows.
void smooth(std::vector<VectorPoint>& line) {
    if (line.size() < 3) return;
    constexpr double tolerance = 1.0;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const VectorPoint a = line[first], b = line[last];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double ex = line[i].x - a.x, ey = line[i].y - a.y;
            const double distance =
                length == 0 ? std::hypot(ex, ey) : std::abs(dx * ey - dy * ex) / length;
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest <= tolerance) continue;
        keep[at] = true;
        spans.push_back({first, at});
        spans.push_back({at, last});
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (keep[i]) line[kept++] = line[i];
    line.resize(kept);
}

// A stroke covers its end pixels whole: each end goes on by half a pixel.
void extendEnds(std::vector<VectorPoint>& line) {
    const auto extend = [](VectorPoint& end, const VectorPoint& next) {
        const double dx = end.x - next.x, dy = end.y - next.y;
        const double length = std::hypot(dx, dy);
        if (length == 0) return;
        end.x += dx / length * 0.5;
        end.y += dy / length * 0.5;
    };
    extend(line.front(), line[1]);
    extend(line.back(), line[line.size() - 2]);
}

}  // namespace

VectorPicture vectorPicture(const DrawingRecord& record) {
    Builder builder;
    const DrawCall* before = nullptr;
    for (const DrawCall& call : record.calls) {
        switch (call.kind) {
            case DrawKind::Lines:
                for (std::uint32_t i = call.first; i + 1 < call.first + call.count; ++i)
                    builder.segment(call, record.points[i], record.points[i + 1]);
                break;
            case DrawKind::PutPixel:
                if (call.x1 >= 0 && call.x1 < screenWidth && call.y1 >= 0 && call.y1 < screenHeight)
                    builder.rect(call.colour, call.x1, call.y1, 1, 1);
                break;
            case DrawKind::Bar: builder.bar(call); break;
            case DrawKind::Bar3d: builder.bar3d(call); break;
            case DrawKind::Circle: builder.circle(call); break;
            case DrawKind::FloodFill: builder.floodFill(call, before, record.spans); break;
            case DrawKind::Text:
                builder.text(call, std::string_view(record.texts).substr(call.first, call.count));
                break;
        }
        before = &call;
    }
    for (VectorShape& shape : builder.picture.shapes) {
        if (shape.kind == ShapeKind::Rects) mergeRects(shape.rects);
        for (std::vector<VectorPoint>& line : shape.lines) {
            smooth(line);
            extendEnds(line);
        }
    }
    return std::move(builder.picture);
}
