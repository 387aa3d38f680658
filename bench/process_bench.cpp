// Whole tovra-render processes: start-up, file check and load, the chart, the PNG, exit.
// Wall time per process, the child's CPU time and its peak memory, for the default
// document and for documents a file can bring at the extremes of the sweep.

#include <benchmark/benchmark.h>

#ifdef TOVRA_RENDER
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "gnuplot_reference.h"
#include "render_process.h"

namespace {

namespace fs = std::filesystem;

// A document file: examples/default.tov with some of its lines (numbered from 1)
// replaced, written to the temporary folder under the given name.
std::string documentFile(const std::string& name, const std::map<int, std::string>& lines) {
    std::ifstream in(std::string(TOVRA_EXAMPLES_DIR) + "/default.tov", std::ios::binary);
    const fs::path path = fs::temp_directory_path() / name;
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto found = lines.find(n);
        out << (found != lines.end() ? found->second : line) << "\r\n";
    }
    return path.string();
}

// Ten curves over X -100000..100000 at precision 55000, Y interval -3..3, with the X
// spacing and step given (the lines of the document format).
std::map<int, std::string> extremeLines(const char* spacing, const char* step) {
    std::map<int, std::string> lines{{15, spacing}, {16, spacing}, {19, step},
                                     {20, step},    {97, "55000"}, {149, "10"}};
    for (int c = 0; c < 10; ++c) {
        lines.insert_or_assign(99 + c, std::string("-100000"));
        lines.insert_or_assign(109 + c, std::string("100000"));
        lines.insert_or_assign(119 + c, std::string("-3"));
        lines.insert_or_assign(129 + c, std::string("3"));
    }
    return lines;
}

std::string widestDocument() {
    static const std::string path =
        documentFile("tovra_bench_widest.tov", extremeLines("2", "100"));
    return path;
}

std::string extremeDefaultScaleDocument() {
    static const std::string path =
        documentFile("tovra_bench_extreme.tov", extremeLines("24", "1"));
    return path;
}

// The widest interval a file can bring at precision 256: 1.1 * 10^12 samples a curve.
std::string widestMovingDocument() {
    static const std::string path = [] {
        std::map<int, std::string> lines = extremeLines("2", "100");
        lines.insert_or_assign(97, std::string("256"));
        for (int c = 0; c < 10; ++c) {
            lines.insert_or_assign(99 + c, std::string("-2147483648"));
            lines.insert_or_assign(109 + c, std::string("2147483647"));
        }
        return documentFile("tovra_bench_moving.tov", lines);
    }();
    return path;
}

// Times whole processes on the document; with oneCore the child runs on the CPU this
// thread runs on, alone.
void timeRender(benchmark::State& state, const std::string& document, bool oneCore,
                bool withEmptyProcess = false) {
    const std::string png = (fs::temp_directory_path() / "tovra_bench_render.png").string();
    if (const double seconds =
            timeRenderRuns(state, TOVRA_RENDER, {document, png}, oneCore, withEmptyProcess);
        seconds > 0)
        reportAgainstGnuplot(state, seconds);
    fs::remove(png);
}

void BM_RenderDefaultDocument(benchmark::State& state) {
    timeRender(state, std::string(TOVRA_EXAMPLES_DIR) + "/default.tov", false, true);
}

void BM_RenderWidestDocument(benchmark::State& state) {
    timeRender(state, widestDocument(), false);
}

void BM_RenderWidestDocumentOneCore(benchmark::State& state) {
    timeRender(state, widestDocument(), true);
}

void BM_RenderExtremeDefaultScale(benchmark::State& state) {
    timeRender(state, extremeDefaultScaleDocument(), false);
}

void BM_RenderWidestMovingDocument(benchmark::State& state) {
    timeRender(state, widestMovingDocument(), false);
}

}  // namespace

BENCHMARK(BM_RenderDefaultDocument)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWidestDocument)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWidestDocumentOneCore)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderExtremeDefaultScale)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWidestMovingDocument)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
#endif
