#pragma once
// The open document's chart as a vector picture, for a page that offers it beside the
// screen: drawn aside while the program waits for a key, so that the screen and the
// graphics state are as they were afterwards.

#include <string>

#include "platform/graphics/palettes.h"
#include "platform/vector/vector_picture.h"

// The SVG of the chart that "Vytvorit" draws; empty while no document is open (on the
// start page, whose document is the defaults that the next pass resets) or when a
// formula is faulty, which the chart command would report instead.
std::string openChartSvg(PictureColours colours, PageSize size = {});
