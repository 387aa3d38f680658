#pragma once
// The reading lines: at readingX a line rises and/or descends from the X axis over the
// finished picture until it meets a pixel of the target curve's colour, marks the spot,
// prints the value of that row on the Y scale and runs back to the Y axis.
//
// A readingTarget outside 1..10, which only a file can bring, draws nothing. A step of 0
// counts as 1 and a spacing of 0 as 1 where they divide. The horizontal run back to the
// axis may start far off the screen; its invisible part is stepped over at once, with the
// dot pattern kept as if every pixel had been stepped.

#include <cstdint>
#include <string>

#include "platform/graphics/graphics.h"

// The state of the reading line being drawn.
struct ReadingLine {
    int slot = 1;
    int targetColour = 0;
    bool hitAbove = false;
    bool hitBelow = false;
    bool drawingPass = false;
    std::uint16_t stepCount = 0;
    Coord px = 0;
    Coord py = 0;
};

extern ReadingLine reading;

// Draws the reading line of slot c (1 to 10): nothing unless readingOn is 1 and readingX
// lies strictly inside the slot's X interval; a searching pass, then, if it met the
// target colour, a drawing pass.
void drawReadingLines(int c);
// The value of row h on the Y scale as the line prints it, "2.0000", "0.500", "-1.500".
std::string readingText(Coord h);
