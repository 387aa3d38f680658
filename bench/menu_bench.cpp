// One key on the layout page, the page of 24 icons: the page's pass with its children,
// the repaint of every icon and the reading of the key.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_screen.h"
#include "core/document_state.h"
#include "core/menu_state.h"
#include "gnuplot_reference.h"
#include "menu/layout_page.h"
#include "platform/backends/script/script_backend.h"

namespace {

void BM_LayoutPageKey(benchmark::State& state) {
    constexpr int keys = 240;
    std::string right;
    for (int i = 0; i < keys; ++i) right += std::string{'\0', 'M'};  // Right, as two codes
    BenchBackend& backend = benchBackend();
    resetDocument();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        backend.setKeys(right);
        // The document page's pass that opens the layout page: slot 3 and Enter.
        menu.selected = 3;
        menu.lastKey = keyEnter;
        try {
            runLayoutPage();
        } catch (const ScriptEnded&) {
        }
    }
    const double perKey =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        (static_cast<double>(keys) * static_cast<double>(state.iterations()));
    reportAgainstGnuplot(state, perKey);
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_LayoutPageKey)->Unit(benchmark::kMillisecond);
