// tovra-render: a document to the PNG of its chart, headless.
#include <cstdio>
#include <string>
#include <vector>

#include "core/run_options.h"
#include "render/render_document.h"

namespace {

constexpr const char* usage =
    "Usage: tovra-render [--scale N] [--formulas] DOCUMENT.tov OUTPUT.png\n"
    "Writes the screen that tovra shows after opening DOCUMENT.tov and choosing\n"
    "\"Vytvorit\": the chart, or the message of the first faulty formula.\n"
    "OUTPUT.png may be - for standard output. --scale N (1 to 8) enlarges the\n"
    "640 x 480 picture N times with whole pixels.\n"
    "Exit codes: 0 written; 1 usage error or unreadable file; 2 bad lines in the\n"
    "document (tovra's report is printed); 3 faulty formula (its message is written).\n";

void printUsage() {
    std::fputs(usage, stdout);
    std::fputs(formulasUsage, stdout);
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "tovra-render: %s (see --help)\n", message.c_str());
    return renderFailed;
}

bool endsInPng(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".png";
}

// 1 to 8 in plain digits, or 0.
int scaleOf(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '8') return 0;
    return text[0] - '0';
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        printUsage();
        return renderWritten;
    }
    std::vector<std::string> names;
    int scale = 1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--scale") {
            if (i + 1 == arguments.size()) return usageError("--scale needs a number from 1 to 8");
            scale = scaleOf(arguments[++i]);
            if (scale == 0)
                return usageError("--scale takes a whole number from 1 to 8, not " + arguments[i]);
        } else if (argument == "--formulas") {
            setFormulasEvaluated(true);
        } else if (argument.size() > 1 && argument[0] == '-') {
            return usageError("unknown option " + argument);
        } else {
            names.push_back(argument);
        }
    }
    if (names.size() != 2) return usageError("expected DOCUMENT.tov OUTPUT.png");
    if (names[1] != "-" && !endsInPng(names[1]))
        return usageError("the output " + names[1] +
                          " does not end in .png (give - to write to standard output)");
    return renderDocument(names[0], names[1], scale);
}
