/*
 * Writes a true-colour image through libpng. The pixel count is checked against the size before
 * the file is opened, the colours are flattened to bytes, and writeRows hands them over; its
 * outcome then decides whether closing keeps or removes the file.
 */
#include "platform/png/rgb_image_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/png/png_file.h"

namespace {

struct WriteState {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// libpng reports failures by longjmp; everything that must survive it lives outside
// the function that calls setjmp.
bool writeRows(WriteState& state, const std::vector<png_byte>& bytes, const RgbImage& image) {
    // A failing libpng call below comes back to this line with a nonzero value, so the jump has to
    // be set before the first of them.
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, state.file);
    png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    // Three bytes a pixel without padding: in an image 32 wide, row 2 starts at byte 192.
    const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.height); ++row)
        png_write_row(state.png, bytes.data() + row * rowBytes);
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool writeRgbPng(const RgbImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return false;
    std::vector<png_byte> bytes;
    bytes.reserve(image.pixels.size() * 3);
    for (const Rgb& c : image.pixels) bytes.insert(bytes.end(), {c.r, c.g, c.b});

    WriteState state;
    state.file = std::fopen(path.c_str(), "wb");
    if (state.file == nullptr) return false;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (state.png != nullptr) state.info = png_create_info_struct(state.png);
    // info stays null when either libpng structure could not be made, so this one test covers
    // both.
    const bool written = state.info != nullptr && writeRows(state, bytes, image);
    // Needed after success and failure alike; a null png is accepted.
    png_destroy_write_struct(&state.png, &state.info);
    return closePictureFile(state.file, path, written ? "" : "not written").empty();
}
