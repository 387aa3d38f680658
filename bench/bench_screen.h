#pragma once
// A headless screen for the benchmarks: keys from a fixed text, no snapshots, and the
// run ended (ScriptEnded) when the keys are used up.

#include <string>

#include "platform/graphics/backend.h"

class BenchBackend : public Backend {
  public:
    bool openScreen(const std::string&) override { return true; }
    void closeScreen() override {}
    unsigned char waitForKey(const Surface&) override;
    void delay(const Surface&, unsigned) override {}

    // The keys the next reads return.
    void setKeys(std::string keys);

  private:
    std::string keys_;
    std::size_t position_ = 0;
};

// The bench back end, with graphics started on it the first time.
BenchBackend& benchBackend();

// The drawing command as the document page runs it, up to and including its key.
void drawWholeChart();
