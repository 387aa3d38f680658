/*
 * Runs gnuplot as a child process and keeps its best wall time as a yardstick for the benchmarks.
 * A request is turned into a plot command with its range, looked up among the earlier results, and
 * only measured when it is new. Negative seconds from a single run mean failure, which callers of
 * gnuplotSeconds see as 0.
 */
#include "gnuplot_reference.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

extern char** environ;

namespace {

// One gnuplot process; a negative result when it could not run.
double runGnuplot(long samples, const std::string& plot, const std::string& png) {
    const std::string script = "set terminal png size 640,480; set output '" + png +
                               "'; set samples " + std::to_string(samples) + "; plot " + plot;
    std::string program = "gnuplot";
    std::string flag = "-e";
    char* argv[] = {program.data(), flag.data(), const_cast<char*>(script.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child killed by a signal or ending with a nonzero status gives no usable time.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

}  // namespace

double gnuplotSeconds(long samples) { return gnuplotSeconds(samples, "5*sin(x)"); }

double gnuplotSeconds(long samples, const std::string& expression, int from, int to) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on one long sum.
    std::string plot = "[";
    plot += std::to_string(from);
    plot += ':';
    plot += std::to_string(to);
    plot += "] ";
    plot += expression;
    static std::map<std::pair<long, std::string>, double> known;
    // The plot text includes the range, as in "[-10:10] 5*sin(x)", so the same expression over
    // another interval is measured separately.
    const auto key = std::make_pair(samples, plot);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const std::string png =
        (std::filesystem::temp_directory_path() / "tovra_bench_gnuplot.png").string();
    double best = 0;
    for (int run = 0; run < 5; ++run) {
        const double seconds = runGnuplot(samples, plot, png);
        // One failed run discards the earlier ones too, and the 0 is remembered, so a missing
        // gnuplot is not tried again for that plot.
        if (seconds < 0) {
            best = 0;
            break;
        }
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    std::filesystem::remove(png);
    known[key] = best;
    return best;
}
