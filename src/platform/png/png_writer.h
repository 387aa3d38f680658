#pragma once
// The surface as a 4-bit indexed PNG with the 16-colour palette, index 0 written as the
// surface's background colour.

#include <string>

#include "platform/surface.h"

// False when the file cannot be written.
bool writeSurfacePng(const Surface& surface, const std::string& path);
