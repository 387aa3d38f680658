#include "core/run_options.h"

#include <string_view>

namespace {
// Not part of the run state that a new in-process run resets: it is the program's
// start-up choice, made before the run begins.
bool formulas = false;
}  // namespace

bool formulasEvaluated() { return formulas; }
void setFormulasEvaluated(bool on) { formulas = on; }

int takeFormulasSwitch(int argc, char** argv) {
    if (argc < 1) return argc;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--formulas") {
            formulas = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    if (kept < argc) argv[kept] = nullptr;
    return kept;
}

const char* const formulasUsage =
    "--formulas draws every formula curve from its formula instead of as 5 sin x:\n"
    "  numbers 2, 1.5, 1,5, .5, 2E-3; x or X; Pi; + - * / : ^ and parentheses;\n"
    "  the functions S sine, C cosine, T tangent, A absolute value, L natural\n"
    "  logarithm, E exponential, O square root, each as S(...). ^ binds tighter than\n"
    "  a minus (-x^2 is -(x^2)); a factor right after a number, x, Pi or ) multiplies\n"
    "  (2x, 3Pi, xS(x), (x+1)(x-1)). Examples: x^2/10, S(x)*x/2, 1/x, E(x/3).\n"
    "  Where a formula has no value (1/0, L(-1), O(-1)) nothing is drawn.\n";
