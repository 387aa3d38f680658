/*
 * Starts programs as child processes and measures their wall time, CPU time and peak memory.
 * timeRenderRuns drives the rest: it pins the thread if asked, runs one process per benchmark
 * iteration, and then sets the counters from the collected times. Peak memory comes from one extra
 * run after the timed ones, so measuring it does not disturb them.
 */
#include "render_process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

extern char** environ;

RenderRun runRenderProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer to the strings in words, which must therefore stay unchanged until the
    // process has been started.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    RenderRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    run.started = true;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage would add up all children waited
    // for so far.
    wait4(child, &status, 0, &usage);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.childCpuSeconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    // Linux gives ru_maxrss in kilobytes, so 51200 becomes 50 MB.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

double peakMegabytesOfOneRun(const std::string& program,
                             const std::vector<std::string>& arguments) {
    // A child of this process inherits its peak at exec (the kernel counts the memory
    // it ran in before), so the peak is taken by GNU time, whose own memory is small.
    const std::string timeProgram = "/usr/bin/time";
    if (access(timeProgram.c_str(), X_OK) != 0)
        return runRenderProcess(program, arguments).peakMegabytes;
    std::string report =
        (std::filesystem::temp_directory_path() / "tovra_bench_peak_XXXXXX").string();
    // mkstemp writes the final name into report and creates the file. The descriptor is closed at
    // once because the time program opens the file by its name.
    const int fd = mkstemp(report.data());
    if (fd < 0) return 0;
    close(fd);
    std::vector<std::string> words{"-f", "%M", "-o", report, program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    runRenderProcess(timeProgram, words);
    double kilobytes = 0;
    if (std::FILE* in = std::fopen(report.c_str(), "r")) {
        // When the program fails, GNU time puts a message before the number, so nothing is parsed
        // and the peak is 0.
        if (std::fscanf(in, "%lf", &kilobytes) != 1) kilobytes = 0;
        std::fclose(in);
    }
    unlink(report.c_str());
    return kilobytes / 1024;
}

// The old CPU mask is saved first so that the destructor can put it back.
OneCore::OneCore() {
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<std::size_t>(sched_getcpu()), &one);
    sched_setaffinity(0, sizeof one, &one);  // a child inherits it
}

OneCore::~OneCore() { sched_setaffinity(0, sizeof before_, &before_); }

int allowedCores() {
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    return CPU_COUNT(&allowed);
}

namespace {

// Takes a copy because nth_element reorders the values, and needs at least one of them. For an
// even count it returns the upper of the two middle values: 3 for 1, 2, 3, 4.
double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A process that does nothing: what starting and ending one costs on this machine now.
const std::string emptyProcess = "/bin/true";

}  // namespace

double timeRenderRuns(benchmark::State& state, const std::string& program,
                      const std::vector<std::string>& arguments, bool oneCore,
                      bool withEmptyProcess) {
    const int cores = oneCore ? 1 : allowedCores();
    // Holds the pin until the function returns, so the extra run for peak memory is on the one CPU
    // as well.
    std::optional<OneCore> pinned;
    if (oneCore) pinned.emplace();
    double wall = 0;
    double cpu = 0;
    std::vector<double> walls, emptyWalls;
    for (auto _ : state) {
        const RenderRun run = runRenderProcess(program, arguments);
        if (!run.started || run.exitCode != 0) {
            state.SkipWithError("tovra-render failed");
            // Leaving here sets no counters, and it also keeps median from being called without
            // values when the first run fails.
            return 0;
        }
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        walls.push_back(run.wallSeconds);
        cpu += run.childCpuSeconds;
        if (withEmptyProcess) {
            // Run right after the timed process, so that both meet a similar load on the machine.
            // Its time goes into its own list and not into the iteration time.
            const RenderRun empty = runRenderProcess(emptyProcess, {});
            if (empty.started) emptyWalls.push_back(empty.wallSeconds);
        }
    }
    const double runs = static_cast<double>(state.iterations());
    // The median too: a burst of other work on the machine pulls the mean up.
    state.counters["median_ms"] = 1000 * median(walls);
    if (!emptyWalls.empty()) {
        state.counters["empty_process_ms"] = 1000 * median(emptyWalls);
        state.counters["vs_empty_process"] = median(walls) / median(emptyWalls);
    }
    state.counters["child_cpu_ms"] = 1000 * cpu / runs;
    state.counters["peak_MB"] = peakMegabytesOfOneRun(program, arguments);
    state.counters["cores"] = cores;
    return wall / runs;
}
