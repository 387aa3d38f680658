#pragma once
// A picture of any size in true colour, written as an 8-bit RGB PNG: the build makes the
// desktop icons with it.

#include <string>
#include <vector>

#include "platform/graphics/surface.h"

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row, width * height of them

    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// False when the file cannot be written or the image's size does not match its pixels.
bool writeRgbPng(const RgbImage& image, const std::string& path);
