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
    // Takes them as they are now, of the screen only the rows that differ from `base`:
    // putBack is then right only while the screen is as `base` holds it.
    void takeChangesFrom(const GraphicsSnapshot& base);
    // Whether the last takeChangesFrom found everything as its base holds it.
    bool changesNothing() const { return changesNothing_; }
    // Whether the screen and the graphics state are now exactly as taken (by take).
    bool matchesNow() const;
    // Whether the screen is known, without a comparison, to be as taken: nothing has
    // written to it since it was taken, put back, or found the same.
    bool screenKnownSame() const;
    // Whether both snapshots (made by take) hold the same screen and graphics state.
    bool sameAs(const GraphicsSnapshot& other) const;
    // Makes the screen and the graphics state what was taken.
    void putBack() const;

  private:
    struct Kept;
    Kept& kept();
    std::unique_ptr<Kept> kept_;
    bool changesNothing_ = false;
};
