#pragma once
// The browser page: the surface drawn to the page's canvas with the real palette, keys
// from the page's key events, every wait (a key, a delay) yielding to the browser so
// that the program's own control flow stays as it is. Documents live in the page's
// current folder, which the page keeps in the browser's storage. Built for the web only.

#include <memory>

#include "platform/graphics/backend.h"

std::unique_ptr<Backend> makeWebBackend();

// The program ended with this exit code: the last screen stays, the page stores the
// documents and says that the program ended.
void reportWebProgramEnd(int exitCode);
