#pragma once
// Work that can take seconds (a huge file read to its end) calls keepResponsive() now
// and then; the window's back end answers its events there, and a close of the window
// ends the program from inside that work.

using ResponsiveHook = void (*)();

void setResponsiveHook(ResponsiveHook hook);
void keepResponsive();
