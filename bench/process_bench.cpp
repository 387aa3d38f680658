// The whole tovra-render process on the default document: start-up, file check and
// load, the chart, the PNG, exit. Wall time per process, and the child's CPU time.

#include <benchmark/benchmark.h>

#ifdef TOVRA_RENDER
#include <filesystem>
#include <string>

#include "gnuplot_reference.h"
#include "render_process.h"

namespace {

void BM_RenderDefaultDocument(benchmark::State& state) {
    const std::string document = std::string(TOVRA_EXAMPLES_DIR) + "/default.tov";
    const std::string png =
        (std::filesystem::temp_directory_path() / "tovra_bench_default.png").string();
    double childCpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const RenderRun run = runRenderProcess(TOVRA_RENDER, {document, png});
        if (!run.started) {
            state.SkipWithError("tovra-render could not be started");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        if (run.exitCode != 0) {
            state.SkipWithError("tovra-render failed");
            return;
        }
        childCpu += run.childCpuSeconds;
    }
    state.counters["child_cpu_ms"] = 1000 * childCpu / static_cast<double>(state.iterations());
    reportAgainstGnuplot(state, wall / static_cast<double>(state.iterations()));
    std::filesystem::remove(png);
}

}  // namespace

BENCHMARK(BM_RenderDefaultDocument)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
