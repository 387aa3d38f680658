/*
 * Turns a finished list of vector shapes into SVG text and, if asked, into a file. svgDocument
 * writes the page header and a background rectangle in colour 0, then one painted element per
 * shape in list order, so that later shapes cover earlier ones. The small helpers append to the
 * one output string, and writeSvgFile builds the whole text before it opens the file.
 */
#include "platform/vector/svg_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A number with at most three decimals and no trailing zeros: pixel coordinates are
// mostly whole or halves.
void number(std::string& out, double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", value);
    // Three decimals are printed every time, so the trimming of zeros stops at the point at the
    // latest: 640.000 becomes 640 and not 64, and 12.500 becomes 12.5.
    std::size_t end = std::strlen(text);
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && text[end - 1] == '.') --end;
    // A tiny negative value such as -0.0004 prints as -0.000 and is trimmed to -0; it is written
    // as plain 0.
    if (end == 2 && text[0] == '-' && text[1] == '0') {
        out += '0';
        return;
    }
    out.append(text, end);
}

void point(std::string& out, VectorPoint p) {
    number(out, p.x);
    out += ' ';
    number(out, p.y);
}

// The mask keeps the index within 0-15. The buffer holds exactly '#', six hex digits and the
// terminator, so each component must fit in two digits.
std::string colourText(const Palette& palette, std::uint8_t index) {
    const Rgb c = palette[index & 15u];
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Each rectangle is a closed subpath with relative sides: x 10, y 20, w 8, h 1 gives M10
// 20h8v1h-8z. All run the same way round, so under SVG's default nonzero rule overlapping ones
// stay filled.
void rectsPath(std::string& out, const std::vector<VectorRect>& rects) {
    for (const VectorRect& r : rects) {
        out += 'M';
        point(out, {r.x, r.y});
        out += 'h';
        number(out, r.w);
        out += 'v';
        number(out, r.h);
        out += 'h';
        number(out, -r.w);
        out += 'z';
    }
}

// Each line must hold at least two points: front() needs one, and the L after it needs another to
// draw to.
void linesPath(std::string& out, const std::vector<std::vector<VectorPoint>>& lines) {
    for (const std::vector<VectorPoint>& line : lines) {
        out += 'M';
        point(out, line.front());
        out += 'L';
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (i > 1) out += ' ';
            point(out, line[i]);
        }
    }
}

}  // namespace

std::string svgDocument(const VectorPicture& picture, const Palette& palette, PageSize size) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    number(out, size.widthMm);
    out += "mm\" height=\"";
    number(out, size.heightMm);
    out += "mm\" viewBox=\"0 0 640 480\">\n<rect width=\"640\" height=\"480\" fill=\"" +
           colourText(palette, 0) + "\"/>\n";
    // Numbers the clip paths, since each id must be unique within the document: disc1, disc2 and
    // so on.
    int clips = 0;
    for (const VectorShape& shape : picture.shapes) {
        const std::string colour = colourText(palette, shape.colour);
        switch (shape.kind) {
            case ShapeKind::Lines:
                out += "<path fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"";
                number(out, shape.width);
                // The ends are butt because vectorPicture has already lengthened each line by half
                // a pixel; a square cap would add half the stroke width again, 1.5 pixels for a
                // thick line.
                out += "\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\" d=\"";
                linesPath(out, shape.lines);
                out += "\"/>\n";
                break;
            case ShapeKind::Rects:
                if (shape.clipToDisc) {
                    ++clips;
                    out += "<clipPath id=\"disc" + std::to_string(clips) + "\"><circle cx=\"";
                    number(out, shape.centre.x);
                    out += "\" cy=\"";
                    number(out, shape.centre.y);
                    out += "\" r=\"";
                    number(out, shape.radius);
                    out += "\"/></clipPath>\n<path clip-path=\"url(#disc" + std::to_string(clips) +
                           ")\"";
                } else {
                    out += "<path";
                }
                out += " fill=\"" + colour + "\" d=\"";
                rectsPath(out, shape.rects);
                out += "\"/>\n";
                break;
            case ShapeKind::Ring:
                out += "<circle cx=\"";
                number(out, shape.centre.x);
                out += "\" cy=\"";
                number(out, shape.centre.y);
                out += "\" r=\"";
                number(out, shape.radius);
                out += "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"";
                number(out, shape.width);
                out += "\"/>\n";
                break;
        }
    }
    out += "</svg>\n";
    return out;
}

std::string writeSvgFile(const VectorPicture& picture, const Palette& palette, PageSize size,
                         const std::string& path) {
    const std::string text = svgDocument(picture, palette, size);
    errno = 0;
    // Binary mode keeps the line ends as they are on systems that would translate them.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return errno != 0 ? std::strerror(errno) : "the file could not be opened";
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Kept before fclose, which may change errno. Clearing errno before each call keeps an older
    // error from being reported as this one's.
    const int writeError = errno;
    errno = 0;
    // Buffered bytes may reach the disk only now, so a full disk can show up here although fwrite
    // succeeded. The file is closed even after a failed write, whose error is then the one
    // reported.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return {};
    const int err = !written ? writeError : errno;
    return err != 0 ? std::strerror(err) : "the picture could not be written";
}
