#include "platform/pdf/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double pointsPerMm = 72.0 / 25.4;

struct Output {
    std::FILE* file;
    int error = 0;  // errno of the first failed write
};

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Output*>(closure);
    errno = 0;
    if (std::fwrite(data, 1, length, out->file) != length) {
        if (out->error == 0) out->error = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

void useColour(cairo_t* cr, const Palette& palette, std::uint8_t index) {
    const Rgb c = palette[index & 15u];
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void drawShape(cairo_t* cr, const VectorShape& shape, const Palette& palette) {
    useColour(cr, palette, shape.colour);
    switch (shape.kind) {
        case ShapeKind::Lines:
            cairo_set_line_width(cr, shape.width);
            for (const std::vector<VectorPoint>& line : shape.lines) {
                cairo_move_to(cr, line.front().x, line.front().y);
                for (std::size_t i = 1; i < line.size(); ++i)
                    cairo_line_to(cr, line[i].x, line[i].y);
            }
            cairo_stroke(cr);
            break;
        case ShapeKind::Rects:
            if (shape.clipToDisc) {
                cairo_save(cr);
                cairo_arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0, 2 * M_PI);
                cairo_clip(cr);
            }
            for (const VectorRect& r : shape.rects) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_fill(cr);
            if (shape.clipToDisc) cairo_restore(cr);
            break;
        case ShapeKind::Ring:
            cairo_set_line_width(cr, shape.width);
            cairo_new_sub_path(cr);
            cairo_arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0, 2 * M_PI);
            cairo_stroke(cr);
            break;
    }
}

}  // namespace

std::string writePdfFile(const VectorPicture& picture, const Palette& palette, PageSize size,
                         const std::string& path) {
    errno = 0;
    Output out{std::fopen(path.c_str(), "wb")};
    if (out.file == nullptr)
        return errno != 0 ? std::strerror(errno) : "the file could not be opened";
    const double width = size.widthMm * pointsPerMm, height = size.heightMm * pointsPerMm;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(writeBytes, &out, width, height);
    cairo_t* cr = cairo_create(surface);
    // The 640 x 480 space, scaled alike both ways and centred on the page.
    const double scale = std::min(width / screenWidth, height / screenHeight);
    cairo_translate(cr, (width - scale * screenWidth) / 2, (height - scale * screenHeight) / 2);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, screenWidth, screenHeight);
    cairo_clip(cr);
    useColour(cr, palette, 0);
    cairo_paint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const VectorShape& shape : picture.shapes) drawShape(cr, shape, palette);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    errno = 0;
    const bool closed = std::fclose(out.file) == 0;
    const int closeError = errno;
    std::string failure;
    if (out.error != 0) {
        failure = std::strerror(out.error);
    } else if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
    } else if (!closed) {
        failure = closeError != 0 ? std::strerror(closeError) : "the file could not be closed";
    }
    return failure;
}
