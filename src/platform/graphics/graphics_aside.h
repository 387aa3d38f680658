#pragma once
// Drawing aside: the screen and the whole graphics state kept while something else is
// drawn (a picture for a file), and put back afterwards, so the program finds both as
// it left them.

#include "platform/graphics/graphics_snapshot.h"

class GraphicsAside {
  public:
    GraphicsAside();   // keeps the screen and the graphics state
    ~GraphicsAside();  // puts them back
    GraphicsAside(const GraphicsAside&) = delete;
    GraphicsAside& operator=(const GraphicsAside&) = delete;

  private:
    GraphicsSnapshot kept_;
};
