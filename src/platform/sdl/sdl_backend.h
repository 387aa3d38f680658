#pragma once
// The SDL2 window for people: the surface at a whole-number scale (2x at first),
// resizable, nearest-neighbour, aspect kept; Alt+Enter toggles full screen; closing the
// window ends the program with exit code 0.

#include <memory>
#include <string>

#include "platform/backend.h"

std::unique_ptr<Backend> makeSdlBackend();
