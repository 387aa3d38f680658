#pragma once
// A drawing that first clears the whole screen, such as a chart, or one drawn on a blank
// screen, such as the title: the screen and the settings it leaves follow from the
// settings it starts with and the inputs its caller names, never from what the screen
// showed before. What it left is kept for the last few starts, and a start that is one of
// them puts that back instead of drawing again.

#include <cstddef>
#include <memory>
#include <string_view>

class ClearedDrawing {
  public:
    enum class Start {
        ClearsFirst,  // the drawing clears the screen before it reads or writes a pixel
        OnBlank,      // kept only where it starts on a screen known to be blank
    };
    explicit ClearedDrawing(Start start = Start::ClearsFirst, std::size_t startsKept = 4);
    ~ClearedDrawing();
    ClearedDrawing(const ClearedDrawing&) = delete;
    ClearedDrawing& operator=(const ClearedDrawing&) = delete;

    // Exactly what draw() does. What it does must follow from the graphics settings,
    // `inputs` and the start (a cleared or blank screen) alone.
    void operator()(std::string_view inputs, void (*draw)());

  private:
    struct Outcome;
    Start start_;
    std::unique_ptr<Outcome[]> outcomes_;
    std::size_t outcomesKept_;
    unsigned lastUse_ = 0;
};
