#pragma once
// A vector picture as an SVG document: a 640 x 480 view box on a page of the given size.
// Written by hand, so that the browser build, which has no drawing library, makes the
// same file as the desktop.

#include <string>

#include "platform/graphics/palettes.h"
#include "platform/vector/vector_picture.h"

std::string svgDocument(const VectorPicture& picture, const Palette& palette, PageSize size);

// Writes the document to path; empty when written, otherwise why not. A half-written
// file stays where it is: the caller, which chose the path, removes it.
std::string writeSvgFile(const VectorPicture& picture, const Palette& palette, PageSize size,
                         const std::string& path);
