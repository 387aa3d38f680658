#include "platform/png/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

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

TEST(PngTest, WritesTheSurfaceAsFourBitIndices) {
    ScopedTempDir dir;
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

    ASSERT_TRUE(writeSurfacePng(surface, "shot.png"));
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

TEST(PngTest, ReportsAFileThatCannotBeWritten) {
    ScopedTempDir dir;
    Surface surface;
    EXPECT_FALSE(writeSurfacePng(surface, "no-such-dir/shot.png"));
    // A device that takes no data fails the write, and is left in place.
    EXPECT_FALSE(writeSurfacePng(surface, "/dev/full"));
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

}  // namespace
