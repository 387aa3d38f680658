#pragma once
// The SDL2 window for people: the surface at a whole-number scale (2x at first),
// resizable, nearest-neighbour, aspect kept; after graphics ends, the console's text
// screen in its place. Alt+Enter toggles full screen and Print Screen writes the screen
// to the next free NAMEnnn.png in the current directory (NAME the program's title);
// neither reaches the program. Closing the window ends the program with exit code 0.

#include <memory>
#include <string>

#include "platform/graphics/backend.h"

class SdlWindow : public Backend {
  public:
    // Called when the program has ended with a code other than 0: when the window shows
    // the text screen (a stop with a report), it stays until a key or the window's
    // close, so that a user who started the program without a terminal can read why
    // it stopped. Returns at once when no text screen is shown.
    virtual void holdTextScreen() = 0;
};

std::unique_ptr<SdlWindow> makeSdlBackend();
