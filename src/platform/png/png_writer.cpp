#include "platform/png/png_writer.h"

#include <png.h>
#include <sys/stat.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

struct WriteState {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// libpng reports failures by longjmp; everything that must survive it lives outside
// the function that calls setjmp.
bool writeRows(WriteState& state, const std::vector<std::vector<png_byte>>& rows,
               const std::array<png_color, 16>& palette) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, state.file);
    png_set_IHDR(state.png, state.info, screenWidth, screenHeight, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(state.png, state.info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(state.png, state.info);
    for (const auto& row : rows) png_write_row(state.png, row.data());
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool writeSurfacePng(const Surface& surface, const std::string& path) {
    std::array<png_color, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Rgb c = vgaPalette[i == 0 ? static_cast<std::size_t>(surface.background & 15) : i];
        palette[i] = png_color{c.r, c.g, c.b};
    }
    // Two pixels to a byte, the left one in the high half.
    std::vector<std::vector<png_byte>> rows(screenHeight, std::vector<png_byte>(screenWidth / 2));
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; x += 2) {
            const auto high = static_cast<unsigned>(surface.at(x, y) & 15u);
            const auto low = static_cast<unsigned>(surface.at(x + 1, y) & 15u);
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x / 2)] =
                static_cast<png_byte>(high << 4 | low);
        }
    }

    WriteState state;
    state.file = std::fopen(path.c_str(), "wb");
    if (state.file == nullptr) return false;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (state.png != nullptr) state.info = png_create_info_struct(state.png);
    bool ok = state.info != nullptr && writeRows(state, rows, palette);
    png_destroy_write_struct(&state.png, &state.info);
    // Only a half-written ordinary file is removed; a device or pipe given as the path
    // is not ours to delete.
    struct stat info {};
    const bool ordinaryFile = fstat(fileno(state.file), &info) == 0 && S_ISREG(info.st_mode);
    if (std::fclose(state.file) != 0) ok = false;
    if (!ok && ordinaryFile) std::remove(path.c_str());
    return ok;
}
