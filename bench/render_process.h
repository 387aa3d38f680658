#pragma once
// One whole tovra-render process, timed: for the benchmarks of start-up to PNG.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <string>
#include <vector>

struct RenderRun {
    bool started = false;
    int exitCode = -1;
    double wallSeconds = 0;
    double childCpuSeconds = 0;  // user and system time of the process
    double peakMegabytes = 0;    // its largest resident size, at least this process's
};

// Runs tovra-render with the arguments (without the program's own name) and waits for it.
RenderRun runRenderProcess(const std::string& program, const std::vector<std::string>& arguments);

// While it lives, this thread and the processes it starts run on one CPU, the one the
// thread runs on when it is made: whole processes timed on one core.
class OneCore {
  public:
    OneCore();
    ~OneCore();
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

  private:
    cpu_set_t before_;
};

// The largest resident size of one run of the program by itself, in MB.
double peakMegabytesOfOneRun(const std::string& program, const std::vector<std::string>& arguments);

// The CPUs this process may run on.
int allowedCores();

// Times one whole tovra-render process with the arguments per iteration of state (on one
// CPU with oneCore) and sets the counters median_ms, child_cpu_ms, peak_MB and cores; with
// withEmptyProcess each iteration also times /bin/true, for empty_process_ms and the
// ratio of the medians vs_empty_process. Returns the mean wall time in seconds, or 0 when
// a run failed (the state then says so).
double timeRenderRuns(benchmark::State& state, const std::string& program,
                      const std::vector<std::string>& arguments, bool oneCore,
                      bool withEmptyProcess = false);
