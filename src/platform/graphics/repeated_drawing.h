#pragma once
// A drawing made again and again, such as a box every page redraws before it reads a
// key. Its pixels and the settings it leaves must follow from the graphics settings it
// starts with alone: it reads no pixel. Where the screen still shows what it drew from
// the same settings, drawing it again would change nothing but the settings, so only
// they are set; the screen is not written, and a screen known unchanged stays known.

#include <cstddef>
#include <memory>

// Whether repeated drawings keep what they drew (the default) or simply draw each time:
// learning a drawing costs several full-screen passes, more than a run that draws it
// only a few times ever gets back.
void keepRepeatedDrawings(bool keep);
bool repeatedDrawingsKept();

class RepeatedDrawing {
  public:
    // What the drawing did is kept for the last `settingsKept` settings it started from:
    // the settings the program is in when it gets there vary with what it drew before.
    explicit RepeatedDrawing(void (*draw)(), std::size_t settingsKept = 64);
    ~RepeatedDrawing();
    RepeatedDrawing(const RepeatedDrawing&) = delete;
    RepeatedDrawing& operator=(const RepeatedDrawing&) = delete;

    // Exactly what calling the drawing does.
    void operator()();

  private:
    struct Outcome;
    void (*draw_)();
    std::unique_ptr<Outcome[]> outcomes_;
    std::size_t outcomesKept_;
    std::size_t nextOutcome_ = 0;
};
