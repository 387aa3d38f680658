#pragma once
// Graphics started on a given back end, as a program starts them, for the tests that
// draw without running a whole program.

#include "platform/graphics/backend.h"

// Makes the back end active and runs initgraph; true when graphics started.
bool openHeadlessScreen(Backend& backend);
// Ends graphics and leaves no back end active.
void closeHeadlessScreen();
