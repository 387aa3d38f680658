#pragma once
// The headless back end: keys from a script, a snapshot of the surface at every key
// wait, and a clear end when the script is used up (ScriptEnded is thrown). Pointer
// events can be replayed too: each becomes the codes the screen waiting then offers.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/backend.h"
#include "platform/graphics/pointer.h"

struct ScriptEnded {};

// Two-part keys as the script bytes they produce.
namespace scriptKey {
inline const std::string home{'\0', 'G'}, up{'\0', 'H'}, pageUp{'\0', 'I'}, left{'\0', 'K'},
    right{'\0', 'M'}, end{'\0', 'O'}, down{'\0', 'P'}, pageDown{'\0', 'Q'}, del{'\0', 'S'},
    f1{'\0', ';'}, f2{'\0', '<'}, f4{'\0', '>'};
inline const std::string enter{"\r"}, escape{"\x1b"}, backspace{"\b"};
}  // namespace scriptKey

class ScriptBackend : public Backend {
  public:
    explicit ScriptBackend(std::string keys, bool screenAvailable = true);

    // Keeps only the snapshot of the key wait that finds the script used up, for runs
    // that want the final screen alone: each snapshot is a 300 KB copy, and a short run
    // of keys took ten times the memory and time of the screen in them.
    void keepFinalSnapshotOnly() { finalOnly_ = true; }
    // Keeps no snapshot: the screen of the key wait that finds the script used up is
    // handed to `take` right there, before the script's end unwinds the program. For a
    // run that wants only that screen and can use it in place.
    void takeFinalScreen(std::function<void(const Surface&)> take) { take_ = std::move(take); }

    // A pointer event at picture pixel (x, y), taken when the program waits for the key
    // at `keyIndex` of the script (its size: after the last key); events come in the
    // order added. Its codes, those offered at that wait, are read before that key; an
    // event where nothing is offered gives none.
    void addPointerEvent(std::size_t keyIndex, PointerAction action, int x, int y);

    bool openScreen(const std::string& title) override;
    void closeScreen() override;
    unsigned char waitForKey(const Surface& surface) override;
    void delay(const Surface& surface, unsigned milliseconds) override;

    // One snapshot per key read, taken just before the key is delivered (and one more,
    // the last, when the script ran out); only that last one after keepFinalSnapshotOnly.
    const std::vector<Surface>& snapshots() const { return snapshots_; }
    std::size_t keysUsed() const { return position_; }
    unsigned totalDelay() const { return totalDelay_; }
    bool screenOpen() const { return screenOpen_; }
    const std::string& title() const { return title_; }

  private:
    struct PointerEvent {
        std::size_t keyIndex;
        PointerAction action;
        int x, y;
    };

    std::string keys_;
    std::size_t position_ = 0;
    std::vector<PointerEvent> pointerEvents_;
    std::size_t nextPointerEvent_ = 0;
    std::deque<unsigned char> pointerCodes_;
    bool screenAvailable_;
    bool screenOpen_ = false;
    unsigned totalDelay_ = 0;
    std::string title_;
    std::vector<Surface> snapshots_;
    bool finalOnly_ = false;
    std::function<void(const Surface&)> take_;
};
