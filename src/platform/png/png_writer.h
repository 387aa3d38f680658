#pragma once
// The surface as a 4-bit indexed PNG with the 16-colour palette, index 0 written as the
// surface's background colour, or in the colours for paper. Its physical size is that of
// the screen at 96 dots per inch whatever the scale, so a larger scale prints as sharply
// at the same size. Every function returns an empty text when the picture was written
// and otherwise why not, in the system's words where a system call failed.

#include <cstdio>
#include <string>

#include "platform/graphics/palettes.h"
#include "platform/graphics/surface.h"

inline constexpr int largestPngScale = 8;

// Each pixel as a block of scale x scale pixels (1 to largestPngScale).
std::string writeSurfacePng(const Surface& surface, std::FILE* file, int scale = 1,
                            PictureColours colours = PictureColours::Screen);
// Writes a temporary file beside the target and renames it over the target once it is
// complete, so an old picture stays when the new one cannot be written; a link stays a
// link. A device or a pipe is written directly.
std::string writeSurfacePng(const Surface& surface, const std::string& path, int scale = 1,
                            PictureColours colours = PictureColours::Screen);
// Writes the next name of the form prefix + three digits + ".png" (from 001) that does
// not exist yet in the current directory, and gives the name in writtenName.
std::string writeNumberedPng(const Surface& surface, const std::string& prefix,
                             std::string& writtenName,
                             PictureColours colours = PictureColours::Screen);

// Standard output for a picture: the stream to write it to. Whatever the program prints
// afterwards goes to the error output instead, so that no text lands inside the
// picture. Empty with the reason in error when it cannot be had.
std::FILE* claimStandardOutputForPicture(std::string& error);
