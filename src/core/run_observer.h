#pragma once
// What a test, or a comparison between two ways of drawing, may watch of a run. Nothing
// watches normally, and the program never depends on being watched; the one exception is
// that a watched sweep visits every sample, so that each can be seen.

#include "platform/graphics/graphics.h"

class RunObserver {
  public:
    virtual ~RunObserver() = default;
    // The open command's check has passed and the file is closed; the loading pass comes
    // next. A test may change the file here.
    virtual void documentChecked() {}
    // Whether the sweep must visit every sample and every marked point one by one.
    virtual bool watchesSweep() const { return false; }
    // Every sample of formula curve `curve`, once its value is known.
    virtual void sweepSample(int curve, long double x, long double y) {
        (void)curve, (void)x, (void)y;
    }
    // Every marked point, after it was drawn at pixel (px, py).
    virtual void markedPoint(int curve, long double x, long double y, Coord px, Coord py) {
        (void)curve, (void)x, (void)y, (void)px, (void)py;
    }
};

// The observer of the run, or nullptr. The caller keeps it alive while it is set.
RunObserver* runObserver();
void setRunObserver(RunObserver* observer);
