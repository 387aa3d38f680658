// The whole tovra-render process on the default document: start-up, file check and
// load, the chart, the PNG, exit. Wall time per process, and the child's CPU time.

#include <benchmark/benchmark.h>

#ifdef TOVRA_RENDER
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "gnuplot_reference.h"

extern char** environ;

namespace {

void BM_RenderDefaultDocument(benchmark::State& state) {
    const std::string document = std::string(TOVRA_EXAMPLES_DIR) + "/default.tov";
    const std::string png =
        (std::filesystem::temp_directory_path() / "tovra_bench_default.png").string();
    std::string program = TOVRA_RENDER;
    char* argv[] = {program.data(), const_cast<char*>(document.c_str()),
                    const_cast<char*>(png.c_str()), nullptr};
    double childCpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("tovra-render could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("tovra-render failed");
            return;
        }
        childCpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    state.counters["child_cpu_ms"] = 1000 * childCpu / static_cast<double>(state.iterations());
    reportAgainstGnuplot(state, wall / static_cast<double>(state.iterations()));
    std::filesystem::remove(png);
}

}  // namespace

BENCHMARK(BM_RenderDefaultDocument)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
