#pragma once
// One whole tovra-render process, timed: for the benchmarks of start-up to PNG.

#include <string>
#include <vector>

struct RenderRun {
    bool started = false;
    int exitCode = -1;
    double wallSeconds = 0;
    double childCpuSeconds = 0;  // user and system time of the process
};

// Runs tovra-render with the arguments (without the program's own name) and waits for it.
RenderRun runRenderProcess(const std::string& program, const std::vector<std::string>& arguments);
