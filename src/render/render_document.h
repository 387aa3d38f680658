#pragma once
// tovra-render's work: a document file to the picture tovra shows after opening it and
// choosing "Vytvorit", written as a PNG, an SVG or a PDF.

#include <string>

#include "platform/graphics/palettes.h"
#include "platform/vector/vector_picture.h"

// Exit codes of tovra-render.
inline constexpr int renderWritten = 0;
inline constexpr int renderFailed = 1;         // usage, an unreadable file, an unwritable PNG
inline constexpr int renderBadLines = 2;       // the file check's report was printed
inline constexpr int renderFaultyFormula = 3;  // the PNG shows the formula message

enum class PictureFormat { Png, Svg, Pdf };

struct RenderOptions {
    PictureFormat format = PictureFormat::Png;
    int scale = 1;  // of a PNG
    PictureColours colours = PictureColours::Screen;
    PageSize size;  // of an SVG or a PDF
};

// Opens the document exactly as "Otevrit" does (check, then load), runs the document page
// headless with the keys that highlight "Vytvorit" and press Enter, and writes the screen
// that waits for the chart's key to outputPath, or to standard output when it is "-" (a
// PNG only): a PNG with each pixel as scale x scale pixels (1 to 8), or the drawing of
// that screen as vector shapes. Bad lines print tovra's report on the console (on the
// error output when the picture goes to standard output). Messages of failures go to
// stderr, each with its reason. Once the picture is taken the process ends there, with
// its exit code; the function returns only when no picture was taken.
int renderDocument(const std::string& documentPath, const std::string& outputPath,
                   const RenderOptions& options = {});
