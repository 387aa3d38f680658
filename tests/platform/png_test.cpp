#include "platform/png/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/isolated_run.h"
#include "support/temp_dir.h"

namespace {

struct ReadBack {
    int bitDepth = 0;
    int colourType = 0;
    png_uint_32 width = 0, height = 0;
    std::vector<png_color> palette;
    std::vector<std::vector<png_byte>> rows;  // one index per pixel
};

bool readPng(const char* path, ReadBack& out) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    out.palette.assign(colours, colours + count);
    // One byte per index, so the test sees the values libpng decodes.
    png_set_packing(png);
    png_read_update_info(png, info);
    out.rows.assign(out.height, std::vector<png_byte>(png_get_rowbytes(png, info)));
    for (auto& row : out.rows) png_read_row(png, row.data(), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return true;
}

Surface markedSurface() {
    Surface surface;
    surface.background = 1;
    auto set = [&](int x, int y, int c) {
        surface.pixels[static_cast<std::size_t>(y * screenWidth + x)] =
            static_cast<std::uint8_t>(c);
    };
    set(0, 0, 15);
    set(1, 0, 4);
    set(639, 0, 9);
    set(638, 479, 14);
    set(320, 240, 8);
    for (int c = 0; c < 16; ++c) set(100 + c, 10, c);
    return surface;
}

TEST(PngTest, WritesTheSurfaceAsFourBitIndices) {
    ScopedTempDir dir;
    const Surface surface = markedSurface();
    ASSERT_EQ(writeSurfacePng(surface, std::string("shot.png")), "");
    ReadBack png;
    ASSERT_TRUE(readPng("shot.png", png));
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 480u);
    EXPECT_EQ(png.bitDepth, 4);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 16u);
    // Index 0 shows as the background colour; the others as themselves.
    EXPECT_EQ(png.palette[0].red, vgaPalette[1].r);
    EXPECT_EQ(png.palette[0].green, vgaPalette[1].g);
    EXPECT_EQ(png.palette[0].blue, vgaPalette[1].b);
    for (std::size_t i = 1; i < 16; ++i) {
        EXPECT_EQ(png.palette[i].red, vgaPalette[i].r) << i;
        EXPECT_EQ(png.palette[i].green, vgaPalette[i].g) << i;
        EXPECT_EQ(png.palette[i].blue, vgaPalette[i].b) << i;
    }
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            ASSERT_EQ(png.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)],
                      surface.at(x, y))
                << x << "," << y;
}

TEST(PngTest, EnlargesWithWholePixels) {
    ScopedTempDir dir;
    const Surface surface = markedSurface();
    ASSERT_EQ(writeSurfacePng(surface, std::string("big.png"), 3), "");
    ReadBack png;
    ASSERT_TRUE(readPng("big.png", png));
    EXPECT_EQ(png.width, 1920u);
    EXPECT_EQ(png.height, 1440u);
    EXPECT_EQ(png.bitDepth, 4);
    // Every pixel of the picture is the surface pixel whose 3 x 3 block it lies in.
    for (png_uint_32 y = 0; y < png.height; ++y)
        for (png_uint_32 x = 0; x < png.width; ++x)
            ASSERT_EQ(png.rows[y][x], surface.at(static_cast<int>(x / 3), static_cast<int>(y / 3)))
                << x << "," << y;
    EXPECT_EQ(writeSurfacePng(surface, std::string("none.png"), 0), "the scale must be 1 to 8");
    EXPECT_EQ(writeSurfacePng(surface, std::string("none.png"), 9), "the scale must be 1 to 8");
    struct stat info {};
    EXPECT_NE(stat("none.png", &info), 0);
}

TEST(PngTest, SaysWhyAFileCannotBeWritten) {
    ScopedTempDir dir;
    Surface surface;
    EXPECT_EQ(writeSurfacePng(surface, std::string("no-such-dir/shot.png")), std::strerror(ENOENT));
    // A device that takes no data fails the write, and is left in place.
    EXPECT_EQ(writeSurfacePng(surface, std::string("/dev/full")), std::strerror(ENOSPC));
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(PngTest, NumberedPicturesTakeTheNextFreeName) {
    ScopedTempDir dir;
    const Surface surface = markedSurface();
    // A file of the first name is there already and must stay as it is.
    std::FILE* taken = std::fopen("tovra001.png", "wb");
    ASSERT_NE(taken, nullptr);
    std::fputs("mine", taken);
    std::fclose(taken);
    std::string name;
    ASSERT_EQ(writeNumberedPng(surface, "tovra", name), "");
    EXPECT_EQ(name, "tovra002.png");
    ASSERT_EQ(writeNumberedPng(surface, "tovra", name), "");
    EXPECT_EQ(name, "tovra003.png");
    ReadBack png;
    ASSERT_TRUE(readPng("tovra003.png", png));
    EXPECT_EQ(png.rows[0][0], 15);
    struct stat info {};
    ASSERT_EQ(stat("tovra001.png", &info), 0);
    EXPECT_EQ(info.st_size, 4);
}

// Print Screen's names: where none can be made the first name says why, and when all
// 999 are taken nothing is written over.
TEST(PngTest, NumberedPicturesSayWhyNoneWasWritten) {
    ScopedTempDir dir;
    const Surface surface = markedSurface();
    std::string name = "stale";
    EXPECT_EQ(writeNumberedPng(surface, "missing/tovra", name),
              std::string("missing/tovra001.png: ") + std::strerror(ENOENT));
    EXPECT_EQ(name, "");
    for (int number = 1; number <= 999; ++number) {
        char file[32];
        std::snprintf(file, sizeof file, "tovra%03d.png", number);
        std::fclose(std::fopen(file, "wb"));
    }
    EXPECT_EQ(writeNumberedPng(surface, "tovra", name),
              "every name from tovra001.png to tovra999.png is taken");
    EXPECT_EQ(name, "");
    struct stat info {};
    ASSERT_EQ(stat("tovra999.png", &info), 0);
    EXPECT_EQ(info.st_size, 0);
    EXPECT_NE(stat("tovra1000.png", &info), 0);
}

// The write to the stream itself fails, and the reason is the system's.
TEST(PngTest, AFailedWriteToTheStreamIsReported) {
    ScopedTempDir dir;
    std::fclose(std::fopen("read-only.png", "wb"));
    std::FILE* file = std::fopen("read-only.png", "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeSurfacePng(markedSurface(), file), std::strerror(EBADF));
    std::fclose(file);
}

// A numbered picture that cannot be written to its end is removed again, so the name
// stays free for the next try. The limit on the file's size holds only in the child.
TEST(PngTest, AHalfWrittenNumberedPictureIsRemoved) {
    ScopedTempDir dir;
    const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, []() -> std::string {
        // Pixels that do not compress, so that the picture's writes meet the limit.
        Surface noise;
        std::uint32_t state = 12345;
        for (std::uint8_t& pixel : noise.pixels) {
            state = state * 1103515245u + 12345u;
            pixel = static_cast<std::uint8_t>(state >> 28);
        }
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file size limit";
        std::string name;
        const std::string failure = writeNumberedPng(noise, "tovra", name);
        if (failure != std::string("tovra001.png: ") + std::strerror(EFBIG))
            return "failure: " + failure;
        if (!name.empty()) return "a name was given: " + name;
        struct stat info {};
        if (stat("tovra001.png", &info) == 0) return "the half-written file is still there";
        return "";
    });
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
