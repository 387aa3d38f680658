// Formula curves drawn from their text (--formulas): the default document with each
// formula of a table, in-process and as whole tovra-render processes, and the widest
// extreme document with ten different formulas of it. Each is reported against gnuplot
// plotting the same formulas with 10^6 samples ("vs_gnuplot_1e6": gnuplot's time over
// ours, above 1 when we are faster).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench_documents.h"
#include "bench_screen.h"
#include "core/document_state.h"
#include "core/program_files.h"
#include "core/run_options.h"
#include "files/document_format.h"
#include "gnuplot_reference.h"
#include "render_process.h"

namespace {

struct BenchFormula {
    const char* ours;
    const char* gnuplot;
};

constexpr BenchFormula benchFormulas[] = {
    {"x^2/10", "x**2/10"},
    {"S(x)*x/2", "sin(x)*x/2"},
    {"1/x", "1/x"},
    {"E(x/3)", "exp(x/3)"},
    {"L(A(x))", "log(abs(x))"},
    {"O(A(x))*2", "sqrt(abs(x))*2"},
    {"T(x)", "tan(x)"},
    {"S(1/x)", "sin(1/x)"},
    {"x^3-3x", "x**3-3*x"},
    {"C(x)^2+S(x)^2", "cos(x)**2+sin(x)**2"},
    {"2^x", "2**x"},
    {"5S(x)", "5*sin(x)"},
    {"(x+1)(x-1)/10", "(x+1)*(x-1)/10"},
    {"-x^2/20+A(x)", "-x**2/20+abs(x)"},
};
constexpr int benchFormulaCount = sizeof benchFormulas / sizeof benchFormulas[0];

constexpr long gnuplotSamples = 1000000;

void loadFormulaDefault(int formula) {
    loadDefaultDocument();
    document.curves[1].formula.assign(benchFormulas[formula].ours);
}

void reportAgainst(benchmark::State& state, double ours, double theirs) {
    if (theirs > 0 && ours > 0) state.counters["vs_gnuplot_1e6"] = theirs / ours;
}

template <typename Work>
double seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FormulaDefaultChart(benchmark::State& state) {
    const int formula = static_cast<int>(state.range(0));
    state.SetLabel(benchFormulas[formula].ours);
    benchBackend();
    setFormulasEvaluated(true);
    double total = 0;
    for (auto _ : state) {
        loadFormulaDefault(formula);
        const double s = seconds(drawWholeChart);
        state.SetIterationTime(s);
        total += s;
    }
    setFormulasEvaluated(false);
    reportAgainst(state, total / static_cast<double>(state.iterations()),
                  gnuplotSeconds(gnuplotSamples, benchFormulas[formula].gnuplot));
}

#ifdef TOVRA_RENDER
// The ten curves of the widest extreme document, each with a formula of its own.
void loadFormulaExtreme() {
    loadExtremeDocument(2, 100);
    for (int c = 1; c <= maxCurves; ++c)
        document.curves[static_cast<std::size_t>(c)].formula.assign(benchFormulas[c - 1].ours);
}

std::string extremeGnuplot() {
    std::string plot;
    for (int c = 0; c < maxCurves; ++c)
        plot += (c == 0 ? "" : ", ") + std::string(benchFormulas[c].gnuplot);
    return plot;
}

// The loaded document written as a .tov file in the temporary folder.
std::string writtenDocument(const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    assignFile(documentFile, path);
    rewriteFile(documentFile);
    writeDocumentLines();
    closeFile(documentFile);
    return path;
}

// With oneCore the processes run on the CPU this thread runs on, alone.
void timeRender(benchmark::State& state, const std::string& document, double gnuplot,
                bool oneCore = false) {
    const std::string png =
        (std::filesystem::temp_directory_path() / "tovra_bench_formula.png").string();
    reportAgainst(state,
                  timeRenderRuns(state, TOVRA_RENDER, {"--formulas", document, png}, oneCore),
                  gnuplot);
    std::filesystem::remove(png);
    std::filesystem::remove(document);
}

void BM_FormulaDefaultRender(benchmark::State& state) {
    const int formula = static_cast<int>(state.range(0));
    state.SetLabel(benchFormulas[formula].ours);
    loadFormulaDefault(formula);
    timeRender(state, writtenDocument("tovrafd.tov"),
               gnuplotSeconds(gnuplotSamples, benchFormulas[formula].gnuplot));
}

// The ten curves are swept on as many threads as the process may use, and on one core
// one after the other.
void formulaExtremeWidest(benchmark::State& state, bool oneCore) {
    loadFormulaExtreme();
    timeRender(state, writtenDocument("tovrafx.tov"),
               gnuplotSeconds(gnuplotSamples, extremeGnuplot(), -100000, 100000), oneCore);
}

void BM_FormulaExtremeWidestRender(benchmark::State& state) { formulaExtremeWidest(state, false); }

void BM_FormulaExtremeWidestRenderOneCore(benchmark::State& state) {
    formulaExtremeWidest(state, true);
}
#endif

}  // namespace

BENCHMARK(BM_FormulaDefaultChart)
    ->DenseRange(0, benchFormulaCount - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
#ifdef TOVRA_RENDER
BENCHMARK(BM_FormulaDefaultRender)
    ->DenseRange(0, benchFormulaCount - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaExtremeWidestRender)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaExtremeWidestRenderOneCore)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
#endif
