/*
 * Writes a vector picture as a one-page PDF through cairo, which is loaded at run time on the
 * first call. writePdfFile fills the function table, opens the file, maps picture units to points
 * and draws the shapes in order, later ones over earlier ones. Cairo hands the PDF bytes to
 * writeBytes, which notes the first write error in an Output that writePdfFile reads at the end.
 * Failures come back as text, and an empty string means success.
 */
#include "platform/pdf/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Cairo measures PDF pages in points, 72 to the inch: 210 mm becomes about 595.3.
constexpr double pointsPerMm = 72.0 / 25.4;

// Cairo and the twenty libraries it brings with it are loaded when a PDF is written, not
// at every start: linked in, they doubled the time of a whole PNG render.
// clang-format off
#define TOVRA_CAIRO_FUNCTIONS(X) \
    X(arc) \
    X(clip) \
    X(create) \
    X(destroy) \
    X(fill) \
    X(line_to) \
    X(move_to) \
    X(new_sub_path) \
    X(paint) \
    X(pdf_surface_create_for_stream) \
    X(rectangle) \
    X(restore) \
    X(save) \
    X(scale) \
    X(set_line_cap) \
    X(set_line_join) \
    X(set_line_width) \
    X(set_source_rgb) \
    X(status_to_string) \
    X(stroke) \
    X(surface_destroy) \
    X(surface_finish) \
    X(surface_status) \
    X(translate)
// clang-format on

struct CairoFunctions {
#define TOVRA_DECLARE(name) decltype(&::cairo_##name) name = nullptr;
    TOVRA_CAIRO_FUNCTIONS(TOVRA_DECLARE)
#undef TOVRA_DECLARE
};

// Null until every function has been found; the drawing code uses it unchecked, so loadCairo must
// have returned an empty string first.
const CairoFunctions* cairo = nullptr;

// Loads the library once; the reason when it cannot be had.
std::string loadCairo() {
    static CairoFunctions functions;
    static std::string failure;
    // A failure is remembered too: later calls return the same text without trying again.
    static bool tried = false;
    if (!tried) {
        tried = true;
        void* library = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            failure = why != nullptr ? why : "libcairo.so.2 cannot be loaded";
        }
// Once a failure is set the remaining names are skipped, so the first missing one is reported.
#define TOVRA_LOAD(name)                                                                 \
    if (failure.empty()) {                                                               \
        functions.name =                                                                 \
            reinterpret_cast<decltype(&::cairo_##name)>(dlsym(library, "cairo_" #name)); \
        if (functions.name == nullptr) failure = "libcairo.so.2 has no cairo_" #name;    \
    }
        TOVRA_CAIRO_FUNCTIONS(TOVRA_LOAD)
#undef TOVRA_LOAD
        if (failure.empty()) cairo = &functions;
    }
    return failure;
}

struct Output {
    std::FILE* file;
    int error = 0;  // errno of the first failed write
};

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Output*>(closure);
    // Cleared so that an older error is not reported; a short write that sets no errno counts as
    // EIO.
    errno = 0;
    if (std::fwrite(data, 1, length, out->file) != length) {
        if (out->error == 0) out->error = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

void useColour(cairo_t* cr, const Palette& palette, std::uint8_t index) {
    const Rgb c = palette[index & 15u];
    cairo->set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void drawShape(cairo_t* cr, const VectorShape& shape, const Palette& palette) {
    useColour(cr, palette, shape.colour);
    switch (shape.kind) {
        case ShapeKind::Lines:
            cairo->set_line_width(cr, shape.width);
            for (const std::vector<VectorPoint>& line : shape.lines) {
                // Each line needs at least one point. move_to starts a new sub-path, so separate
                // lines are not joined although one stroke draws them all.
                cairo->move_to(cr, line.front().x, line.front().y);
                for (std::size_t i = 1; i < line.size(); ++i)
                    cairo->line_to(cr, line[i].x, line[i].y);
            }
            cairo->stroke(cr);
            break;
        case ShapeKind::Rects:
            if (shape.clipToDisc) {
                // A clip can only shrink, so the saved state is what lets later shapes draw
                // outside this disc again.
                cairo->save(cr);
                cairo->arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0, 2 * M_PI);
                cairo->clip(cr);
            }
            for (const VectorRect& r : shape.rects) cairo->rectangle(cr, r.x, r.y, r.w, r.h);
            cairo->fill(cr);
            if (shape.clipToDisc) cairo->restore(cr);
            break;
        case ShapeKind::Ring:
            cairo->set_line_width(cr, shape.width);
            // Without this, arc would draw a line to the circle from any current point.
            cairo->new_sub_path(cr);
            cairo->arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0, 2 * M_PI);
            cairo->stroke(cr);
            break;
    }
}

}  // namespace

std::string writePdfFile(const VectorPicture& picture, const Palette& palette, PageSize size,
                         const std::string& path) {
    if (std::string failure = loadCairo(); !failure.empty()) return failure;
    errno = 0;
    Output out{std::fopen(path.c_str(), "wb")};
    if (out.file == nullptr)
        return errno != 0 ? std::strerror(errno) : "the file could not be opened";
    const double width = size.widthMm * pointsPerMm, height = size.heightMm * pointsPerMm;
    cairo_surface_t* surface =
        cairo->pdf_surface_create_for_stream(writeBytes, &out, width, height);
    cairo_t* cr = cairo->create(surface);
    // The 640 x 480 space, scaled alike both ways and centred on the page.
    const double scale = std::min(width / screenWidth, height / screenHeight);
    // Translating before scaling keeps the offsets in points. A 297 x 210 mm page is 841.9 x 595.3
    // points: the scale is 1.24, the left margin 24.1 and the top margin 0.
    cairo->translate(cr, (width - scale * screenWidth) / 2, (height - scale * screenHeight) / 2);
    cairo->scale(cr, scale, scale);
    // The clip holds for all shapes, and it limits the paint below to the picture, leaving the
    // margins unpainted.
    cairo->rectangle(cr, 0, 0, screenWidth, screenHeight);
    cairo->clip(cr);
    useColour(cr, palette, 0);
    cairo->paint(cr);
    cairo->set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo->set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const VectorShape& shape : picture.shapes) drawShape(cr, shape, palette);
    cairo->destroy(cr);
    // Finishing writes what is still outstanding through writeBytes, so it must come before the
    // status is read and the file closed.
    cairo->surface_finish(surface);
    const cairo_status_t status = cairo->surface_status(surface);
    cairo->surface_destroy(surface);
    errno = 0;
    // Closing flushes the stdio buffer, so a full disk may show only here.
    const bool closed = std::fclose(out.file) == 0;
    const int closeError = errno;
    std::string failure;
    // The errno text comes first, since cairo's status would only say that writing failed.
    if (out.error != 0) {
        failure = std::strerror(out.error);
    } else if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo->status_to_string(status);
    } else if (!closed) {
        failure = closeError != 0 ? std::strerror(closeError) : "the file could not be closed";
    }
    return failure;
}
