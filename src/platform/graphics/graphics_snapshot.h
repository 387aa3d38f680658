#pragma once
// The screen and the whole graphics state at a moment, to be compared with the present
// and put back: a painter whose every input is as it was last time can put back what it
// painted then instead of painting it again.

#include <memory>

class GraphicsSnapshot {
  public:
    GraphicsSnapshot();
    ~GraphicsSnapshot();
    GraphicsSnapshot(const GraphicsSnapshot&) = delete;
    GraphicsSnapshot& operator=(const GraphicsSnapshot&) = delete;

    // Takes the screen and the graphics state as they are now.
    void take();
    // Whether the screen and the graphics state are now exactly as taken.
    bool matchesNow() const;
    // Whether both snapshots hold the same screen and graphics state.
    bool sameAs(const GraphicsSnapshot& other) const;
    // Makes the screen and the graphics state what was taken.
    void putBack() const;

  private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};
