#pragma once
// Where the surface is shown and where keys come from. Exactly one back end is active;
// the graphics, keyboard and timing services talk only to it.

#include <string>

#include "platform/graphics/surface.h"

class Backend {
  public:
    virtual ~Backend() = default;
    // Opens the screen for graphics; false when no screen can be had.
    virtual bool openScreen(const std::string& title) = 0;
    // Graphics ended: the window may stay, but nothing more is shown.
    virtual void closeScreen() = 0;
    // Shows the surface (when a screen is open) and waits for the next key code. Keys
    // without a character come as two codes, 0 and then the scan code.
    virtual unsigned char waitForKey(const Surface& surface) = 0;
    virtual void delay(const Surface& surface, unsigned milliseconds) = 0;
};

// The active back end; by default none, which makes initgraph fail.
Backend* activeBackend();
void setActiveBackend(Backend* backend);
