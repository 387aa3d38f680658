#include "platform/png/png_writer.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/png/png_file.h"

namespace {

struct WriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string failure;  // set by the error handler
};

// libpng reports a failure by calling this and never returning; the write callback's
// errno is still that of the failed write.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    const int err = errno;
    state->failure = systemReason(err, message != nullptr ? message : "the PNG library failed");
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Every packed row, one after the other.
struct Rows {
    std::vector<png_byte> bytes;
    std::size_t stride = 0;
    const png_byte* row(int y) const { return bytes.data() + static_cast<std::size_t>(y) * stride; }
};

// libpng's longjmp must not cross anything with a destructor; everything that has one
// lives in the caller.
bool writeRows(WriteState& state, std::FILE* file, const Rows& rows,
               const std::array<png_color, 16>& palette, int scale) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, file);
    // A screen of few colours in long runs: run-length matches without row filters pack
    // it about as small as the default search does, in a fraction of the time.
    png_set_filter(state.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(state.png, Z_RLE);
    png_set_compression_level(state.png, 1);
    // Runs refer one byte back and need no match hash: the smallest tables and a small
    // window will do, and fewer fresh pages are touched.
    png_set_compression_mem_level(state.png, 1);
    png_set_compression_window_bits(state.png, 12);
    const auto width = static_cast<png_uint_32>(screenWidth * scale);
    const auto height = static_cast<png_uint_32>(screenHeight * scale);
    png_set_IHDR(state.png, state.info, width, height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(state.png, state.info, palette.data(), static_cast<int>(palette.size()));
    // 96 dots per inch times the scale, in dots per metre.
    const auto perMetre = static_cast<png_uint_32>(std::lround(96.0 * scale / 0.0254));
    png_set_pHYs(state.png, state.info, perMetre, perMetre, PNG_RESOLUTION_METER);
    png_write_info(state.png, state.info);
    for (int y = 0; y < screenHeight; ++y) {
        for (int copy = 0; copy < scale; ++copy) png_write_row(state.png, rows.row(y));
    }
    png_write_end(state.png, state.info);
    return true;
}

// Two pixels to a byte, the left one in the high half; each source row once.
Rows packedRows(const Surface& surface, int scale) {
    Rows rows;
    rows.stride = static_cast<std::size_t>(screenWidth * scale) / 2;
    rows.bytes.resize(rows.stride * screenHeight);
    png_byte* out = rows.bytes.data();
    const std::uint8_t* in = surface.pixels.data();
    if (scale == 1) {
        for (std::size_t i = 0; i < surface.pixels.size(); i += 2)
            *out++ = static_cast<png_byte>((in[i] & 15u) << 4 | (in[i + 1] & 15u));
        return rows;
    }
    const auto width = static_cast<std::size_t>(screenWidth * scale);
    for (int y = 0; y < screenHeight; ++y, in += screenWidth) {
        for (std::size_t x = 0; x < width; x += 2) {
            const auto high = static_cast<unsigned>(in[x / static_cast<std::size_t>(scale)] & 15u);
            const auto low =
                static_cast<unsigned>(in[(x + 1) / static_cast<std::size_t>(scale)] & 15u);
            *out++ = static_cast<png_byte>(high << 4 | low);
        }
    }
    return rows;
}

std::string writeAndClose(const Surface& surface, std::FILE* file, const std::string& path,
                          int scale, PictureColours colours) {
    return closePictureFile(file, path, writeSurfacePng(surface, file, scale, colours));
}

}  // namespace

std::string writeSurfacePng(const Surface& surface, std::FILE* file, int scale,
                            PictureColours colours) {
    if (scale < 1 || scale > largestPngScale) return "the scale must be 1 to 8";
    const Palette shown = pictureColours(surface, colours);
    std::array<png_color, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = png_color{shown[i].r, shown[i].g, shown[i].b};
    const Rows rows = packedRows(surface, scale);

    WriteState state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onPngError, onPngWarning);
    if (state.png != nullptr) state.info = png_create_info_struct(state.png);
    errno = 0;
    bool ok = state.info != nullptr && writeRows(state, file, rows, palette, scale);
    png_destroy_write_struct(&state.png, &state.info);
    if (!ok) return state.failure.empty() ? "the PNG library has no memory" : state.failure;
    errno = 0;
    if (std::fflush(file) != 0 || std::ferror(file) != 0)
        return systemReason(errno, "the picture could not be written");
    return {};
}

std::string writeSurfacePng(const Surface& surface, const std::string& path, int scale,
                            PictureColours colours) {
    if (scale < 1 || scale > largestPngScale) return "the scale must be 1 to 8";
    // A link is followed to the picture it names, so that the link stays.
    std::string target = path;
    if (char* real = realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat info {};
    errno = 0;
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        // A device or a pipe is written as it is; there is no picture there to keep.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) return systemReason(errno, "the file could not be opened");
        return writeAndClose(surface, file, path, scale, colours);
    }
    // Beside the target, renamed over it once complete: a picture that cannot be
    // written never costs the old one.
    const auto slash = target.rfind('/');
    std::string temporary =
        (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) +
        ".tovra-png.XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return systemReason(errno, "the file could not be created");
    // The old picture's permissions, or those a new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists ? info.st_mode & 07777 : 0666 & ~mask);
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string failure = systemReason(errno, "the file could not be opened");
        close(fd);
        unlink(temporary.c_str());
        return failure;
    }
    std::string failure = writeAndClose(surface, file, temporary, scale, colours);
    errno = 0;
    if (failure.empty() && rename(temporary.c_str(), target.c_str()) != 0) {
        failure = systemReason(errno, "the file could not be renamed");
        unlink(temporary.c_str());
    }
    return failure;
}

std::string writeNumberedPng(const Surface& surface, const std::string& prefix,
                             std::string& writtenName, PictureColours colours) {
    writtenName.clear();
    for (int number = 1; number <= 999; ++number) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03d", number);
        const std::string name = prefix + digits + ".png";
        // "x" creates the file only if it is not there, so no picture is overwritten.
        errno = 0;
        std::FILE* file = std::fopen(name.c_str(), "wbx");
        if (file == nullptr) {
            if (errno == EEXIST) continue;
            return name + ": " + systemReason(errno, "the file could not be created");
        }
        std::string failure = writeAndClose(surface, file, name, 1, colours);
        if (!failure.empty()) return name + ": " + failure;
        writtenName = name;
        return {};
    }
    return "every name from " + prefix + "001.png to " + prefix + "999.png is taken";
}

std::FILE* claimStandardOutputForPicture(std::string& error) {
    std::fflush(stdout);
    const int picture = dup(STDOUT_FILENO);
    if (picture < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::FILE* stream = fdopen(picture, "wb");
    if (stream == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        error = std::strerror(errno);
        if (stream != nullptr)
            std::fclose(stream);
        else
            close(picture);
        return nullptr;
    }
    return stream;
}
