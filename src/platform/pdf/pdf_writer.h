#pragma once
// A vector picture as a one-page PDF of the given size, drawn with Cairo.

#include <string>

#include "platform/graphics/palettes.h"
#include "platform/vector/vector_picture.h"

// Writes the page to path; empty when written, otherwise why not. A half-written file
// stays where it is: the caller, which chose the path, removes it.
std::string writePdfFile(const VectorPicture& picture, const Palette& palette, PageSize size,
                         const std::string& path);
