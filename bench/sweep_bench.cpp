// The curve sweeps on whole charts: the default document, and the extreme documents of
// ten curves over -100000..100000 at precision 55000, whose reference sweep would take
// hours and is therefore timed on slices of the same document and extrapolated.

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

#include "bench_documents.h"
#include "bench_screen.h"
#include "core/document_state.h"
#include "gnuplot_reference.h"
#include "plot/curve_sweep.h"

namespace {

double secondsOf(void (*work)()) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using Loader = void (*)();

// The reference sweep's seconds per sample on the document narrowed to from..to.
double referencePerSample(Loader load, std::int32_t from, std::int32_t to) {
    load();
    narrowCurves(from, to);
    const SampleCount samples = countSamples();
    setCurveLoop(drawCurvesReference);
    const double seconds = secondsOf(drawWholeChart);
    setCurveLoop(nullptr);
    return seconds / samples.total;
}

struct Estimate {
    SampleCount samples;
    double seconds = 0;
};

// The reference on the whole document: samples on the screen at the cost measured on
// a visible slice, the others at the cost measured on a slice far off the screen.
Estimate referenceEstimate(Loader load, std::int32_t visibleFrom, std::int32_t visibleTo) {
    const double onScreen = referencePerSample(load, visibleFrom, visibleTo);
    const double offScreen = referencePerSample(load, 50000, 50002);
    load();
    Estimate estimate;
    estimate.samples = countSamples();
    estimate.seconds = estimate.samples.onScreen * onScreen +
                       (estimate.samples.total - estimate.samples.onScreen) * offScreen;
    return estimate;
}

// Times whole charts of the document with the installed (fast) loop and reports them
// against the reference.
void timeCharts(benchmark::State& state, Loader load, const Estimate& reference) {
    double total = 0;
    for (auto _ : state) {
        load();
        const double seconds = secondsOf(drawWholeChart);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double each = total / static_cast<double>(state.iterations());
    if (reference.seconds > 0) {
        state.counters["samples"] = reference.samples.total;
        state.counters["on_screen"] = reference.samples.onScreen;
        state.counters["reference_s"] = reference.seconds;
        state.counters["speedup"] = reference.seconds / each;
    }
    reportAgainstGnuplot(state, each);
}

void loadExtremeDefaultScale() { loadExtremeDocument(24, 1); }
void loadExtremeWidestScale() { loadExtremeDocument(2, 100); }
// The widest document a file can bring: X -2^31..2^31 - 1, precision 2^31 - 1; the
// step no longer moves the first position, so each curve is one sample and its
// closing point.
void loadWorstFileDocument() {
    loadExtremeDocument(2, 100);
    document.precision = std::numeric_limits<std::int32_t>::max();
    narrowCurves(std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max());
}
// The same at precision 256, where the step moves the position across the whole
// interval: 1.1 * 10^12 samples per curve.
void loadWidestMovingDocument() {
    loadWorstFileDocument();
    document.precision = 256;
}

void BM_DefaultChartReference(benchmark::State& state) {
    benchBackend();
    setCurveLoop(drawCurvesReference);
    for (auto _ : state) {
        loadDefaultDocument();
        drawWholeChart();
    }
    setCurveLoop(nullptr);
}

void BM_DefaultChartFast(benchmark::State& state) {
    benchBackend();
    static const Estimate reference = [] {
        Estimate e;
        setCurveLoop(drawCurvesReference);
        loadDefaultDocument();
        e.samples = countSamples();
        // The chart is quick: the best of many runs.
        e.seconds = 1e9;
        for (int i = 0; i < 200; ++i) {
            loadDefaultDocument();
            e.seconds = std::min(e.seconds, secondsOf(drawWholeChart));
        }
        setCurveLoop(nullptr);
        return e;
    }();
    timeCharts(state, loadDefaultDocument, reference);
}

void BM_ExtremeDefaultScale(benchmark::State& state) {
    benchBackend();
    static const Estimate reference = referenceEstimate(loadExtremeDefaultScale, 2, 6);
    timeCharts(state, loadExtremeDefaultScale, reference);
}

void BM_ExtremeWidestScale(benchmark::State& state) {
    benchBackend();
    static const Estimate reference = referenceEstimate(loadExtremeWidestScale, 100, 104);
    timeCharts(state, loadExtremeWidestScale, reference);
}

void BM_WorstFileDocument(benchmark::State& state) {
    benchBackend();
    // The reference takes the same two points per curve: timed whole.
    static const Estimate reference = [] {
        Estimate e;
        loadWorstFileDocument();
        e.samples = countSamples();
        setCurveLoop(drawCurvesReference);
        e.seconds = secondsOf(drawWholeChart);
        setCurveLoop(nullptr);
        return e;
    }();
    timeCharts(state, loadWorstFileDocument, reference);
}

void BM_WidestMovingDocument(benchmark::State& state) {
    benchBackend();
    // The reference is not estimated here: the slices of one binade do not stand for
    // the others.
    timeCharts(state, loadWidestMovingDocument, Estimate{});
}

}  // namespace

BENCHMARK(BM_DefaultChartReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefaultChartFast)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremeDefaultScale)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremeWidestScale)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstFileDocument)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidestMovingDocument)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
