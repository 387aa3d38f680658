/*
 * Builds a complete PNG in memory and delivers it to a stream, to a chosen path or to the first
 * free numbered name. The stream form does the packing and writing; the forms that open a file
 * reach it through writeAndClose, so that closing and removal after a failure happen in one place.
 * Failures travel back as text, and errno is cleared before the file calls so that an older error
 * is not reported as theirs.
 */
#include "platform/png/png_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/png/png_file.h"
#include "platform/png/row_deflate.h"

namespace {

// Entry n is what eight shifts, lowest bit first, make of the byte n, worked out at compile time.
// Entry 128 reaches 1 after seven shifts, and the eighth turns it into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// PNG stores its integers highest byte first: 640 goes out as 00 00 02 80.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the check of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
              std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // The check covers the type and data but not the length, so it starts after the length just
    // written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = start; i < out.size(); ++i)
        crc = crcTable[(crc ^ out[i]) & 0xFFu] ^ (crc >> 8);
    putBigEndian(out, crc ^ 0xFFFFFFFFu);
}

// Row y as a PNG row: no filter, then two pixels to a byte, the left one in the high half.
void packRow(const Surface& surface, int y, int scale, std::vector<std::uint8_t>& row) {
    const std::uint8_t* in = surface.pixels.data() + static_cast<std::size_t>(y) * screenWidth;
    std::uint8_t* out = row.data();
    *out++ = 0;
    if (scale == 1) {
        // Colours 5 and 12 share the byte 0x5C. Each step reads two pixels, so screenWidth has to
        // be even.
        for (int x = 0; x < screenWidth; x += 2)
            *out++ = static_cast<std::uint8_t>((in[x] & 15u) << 4 | (in[x + 1] & 15u));
        return;
    }
    const auto width = static_cast<std::size_t>(screenWidth * scale);
    const auto by = static_cast<std::size_t>(scale);
    // Dividing by the scale repeats each pixel sideways: at scale 3 the byte for x = 2 holds in[0]
    // and in[1], since 2 / 3 is 0 and 3 / 3 is 1.
    for (std::size_t x = 0; x < width; x += 2)
        *out++ = static_cast<std::uint8_t>((in[x / by] & 15u) << 4 | (in[(x + 1) / by] & 15u));
}

// The whole file: the 4-bit indexed picture with its palette and its size in print.
std::vector<std::uint8_t> pngBytes(const Surface& surface, int scale, const Palette& palette) {
    const auto width = static_cast<std::uint32_t>(screenWidth * scale);
    const auto height = static_cast<std::uint32_t>(screenHeight * scale);
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    // 4 bits, indexed colour, deflate, no filter, no interlace.
    header.insert(header.end(), {4, 3, 0, 0, 0});
    putChunk(out, "IHDR", header.data(), header.size());
    // Room for sixteen entries of three bytes, as four bits can name; a larger palette would run
    // past the end.
    std::array<std::uint8_t, 48> colours{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colours[3 * i] = palette[i].r;
        colours[3 * i + 1] = palette[i].g;
        colours[3 * i + 2] = palette[i].b;
    }
    putChunk(out, "PLTE", colours.data(), colours.size());
    // 96 dots per inch times the scale, in dots per metre.
    const auto perMetre = static_cast<std::uint32_t>(std::lround(96.0 * scale / 0.0254));
    // Scale 1 gives 3780 and scale 2 gives 7559, because the rounding comes after the
    // multiplication. The pixels are square, so both directions get the same number.
    std::vector<std::uint8_t> physical;
    putBigEndian(physical, perMetre);
    putBigEndian(physical, perMetre);
    // Unit 1 is the metre; 0 would leave only the shape of a pixel known, not its size.
    physical.push_back(1);
    putChunk(out, "pHYs", physical.data(), physical.size());
    // The filter byte and half a byte per pixel; the deflater must be told this same length, as it
    // is also the distance to the row above.
    std::vector<std::uint8_t> row(1 + width / 2);
    RowDeflater deflater(row.size());
    for (int y = 0; y < screenHeight; ++y) {
        packRow(surface, y, scale, row);
        // A row is packed once and added scale times, which repeats it downwards; each repeat
        // matches the row before it.
        for (int copy = 0; copy < scale; ++copy) deflater.addRow(row.data());
    }
    // The reference points into deflater, which therefore has to outlive the chunk made from it.
    const std::vector<std::uint8_t>& compressed = deflater.finish();
    putChunk(out, "IDAT", compressed.data(), compressed.size());
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

std::string writeAndClose(const Surface& surface, std::FILE* file, const std::string& path,
                          int scale, PictureColours colours) {
    // The picture is written while the arguments are evaluated, so its outcome is known before the
    // file is closed.
    return closePictureFile(file, path, writeSurfacePng(surface, file, scale, colours));
}

}  // namespace

std::string writeSurfacePng(const Surface& surface, std::FILE* file, int scale,
                            PictureColours colours) {
    if (scale < 1 || scale > largestPngScale) return "the scale must be 1 to 8";
    const std::vector<std::uint8_t> bytes =
        pngBytes(surface, scale, pictureColours(surface, colours));
    errno = 0;
    // Flushing here brings out errors, such as a full disk, that buffering would otherwise hide
    // until the close.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fflush(file) != 0 || std::ferror(file) != 0)
        return systemReason(errno, "the picture could not be written");
    return {};
}

std::string writeSurfacePng(const Surface& surface, const std::string& path, int scale,
                            PictureColours colours) {
    // Checked before any file is touched, so a wrong scale neither opens a device nor creates a
    // temporary file.
    if (scale < 1 || scale > largestPngScale) return "the scale must be 1 to 8";
    // A link is followed to the picture it names, so that the link stays.
    std::string target = path;
    // For a name that does not exist yet realpath gives null, and the path is used as it was
    // given.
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
    // The same folder means the same file system, which rename needs. For "out/a.png" the folder
    // part is "out/"; a bare name gets none and stays in the current directory.
    std::string temporary =
        (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) +
        ".tovra-png.XXXXXX";
    // mkstemp replaces the X's in place, so temporary holds the real name from here on.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return systemReason(errno, "the file could not be created");
    // The old picture's permissions, or those a new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    // mkstemp lets only the owner in. With a mask of 022 a new picture gets 0644 instead.
    fchmod(fd, exists ? info.st_mode & 07777 : 0666 & ~mask);
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string failure = systemReason(errno, "the file could not be opened");
        // Without a stream the descriptor is still ours to close; otherwise closing the stream
        // closes it too.
        close(fd);
        unlink(temporary.c_str());
        return failure;
    }
    std::string failure = writeAndClose(surface, file, temporary, scale, colours);
    errno = 0;
    // A failed write has already removed the temporary file, so only a failed rename has to do so
    // here.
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
            // Only a taken name moves on to the next number; another error ends the search.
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
    // Text still buffered belongs to the old output; flushed after the redirection, it would land
    // in the error output.
    std::fflush(stdout);
    // The duplicate keeps the original output reachable once dup2 has pointed the standard
    // descriptor elsewhere.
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
