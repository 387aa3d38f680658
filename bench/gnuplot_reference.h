#pragma once
// gnuplot beside the chart: the seconds of one whole gnuplot process drawing 5*sin(x)
// to a 640 x 480 PNG with a given number of samples, best of a few runs, measured once
// per run of the benchmarks. Every target reports its time against these.

#include <string>

// 0 when gnuplot is not installed (`make bench` installs gnuplot-nox).
double gnuplotSeconds(long samples);
// The same for another expression in gnuplot's syntax ("x**2/10"), on [from:to].
double gnuplotSeconds(long samples, const std::string& expression, int from = -10, int to = 10);

// Adds to the counters the ratios gnuplot time / our time for 10^3, 10^5 and 10^6
// samples: how many times faster the case is than gnuplot's plot.
template <typename State>
void reportAgainstGnuplot(State& state, double seconds) {
    const long counts[] = {1000, 100000, 1000000};
    const char* names[] = {"vs_gnuplot_1e3", "vs_gnuplot_1e5", "vs_gnuplot_1e6"};
    for (int i = 0; i < 3; ++i) {
        const double theirs = gnuplotSeconds(counts[i]);
        if (theirs > 0 && seconds > 0) state.counters[names[i]] = theirs / seconds;
    }
}
