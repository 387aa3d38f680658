#include "bench_screen.h"

#include "core/menu_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/repeated_drawing.h"
#include "plot/draw_chart.h"

unsigned char BenchBackend::waitForKey(const Surface&) {
    if (position_ >= keys_.size()) throw ScriptEnded{};
    return static_cast<unsigned char>(keys_[position_++]);
}

void BenchBackend::setKeys(std::string keys) {
    keys_ = std::move(keys);
    position_ = 0;
}

BenchBackend& benchBackend() {
    static BenchBackend backend;
    static bool started = false;
    if (!started) {
        setActiveBackend(&backend);
        int driver = VGA, mode = VGAHI;
        initgraph(driver, mode, " ");
        started = true;
    }
    return backend;
}

void drawWholeChart() {
    benchBackend().setKeys("\r");
    // The pass of the document page that runs the command: slot 5 and Enter.
    menu.selected = 5;
    menu.lastKey = keyEnter;
    // Drawn every time, not put back as drawn before: the benches time the drawing.
    keepRepeatedDrawings(false);
    drawChart();
}
