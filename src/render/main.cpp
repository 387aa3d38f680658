// tovra-render: a document to the PNG, SVG or PDF of its chart, headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/run_options.h"
#include "render/render_document.h"

namespace {

// Turns the command line into one call of renderDocument. The loop in main gathers options and
// bare names; the small parsers above it turn a value into a number, size or format and signal
// refusal by 0 or false, which main answers with usageError and its exit code. Rules that join
// options to the format wait until the loop is over, since options and names may come in any
// order. Nothing is opened or drawn before all these checks have passed.
constexpr const char* usage =
    "Usage: tovra-render [--scale N] [--paper] [--size WIDTHxHEIGHT] DOCUMENT.tov OUTPUT\n"
    "Writes the screen that tovra shows after opening DOCUMENT.tov and choosing\n"
    "\"Vytvorit\": the chart, or the message of the first faulty formula.\n"
    "OUTPUT ends in .png, .svg or .pdf, which chooses the format; - writes a PNG to\n"
    "standard output. An SVG or a PDF draws the chart as vector shapes that stay\n"
    "sharp at any size.\n"
    "  --scale N      a PNG 1 to 8 times as large, with whole pixels\n"
    "  --paper        the colours for white paper: a white background, black for white\n"
    "                 and darker tones of the other colours\n"
    "  --size WxH     the width and height of an SVG or a PDF page in millimetres\n"
    "                 (default 160x120)\n"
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

// The format that the output's extension names; false when it names none.
bool formatOf(const std::string& name, PictureFormat& format) {
    if (name == "-") {
        format = PictureFormat::Png;
        return true;
    }
    // Four characters are enough, so a bare ".svg" passes. Only the copied ending is lowered, so
    // "Plan.PDF" is a PDF and keeps its spelling.
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (end == ".png")
        format = PictureFormat::Png;
    else if (end == ".svg")
        format = PictureFormat::Svg;
    else if (end == ".pdf")
        format = PictureFormat::Pdf;
    else
        return false;
    return true;
}

// 1 to 8 in plain digits, or 0.
int scaleOf(const std::string& text) {
    // The length test refuses "08", "2.0" and "16"; since 0 is no valid scale, it can stand for a
    // refusal.
    if (text.size() != 1 || text[0] < '1' || text[0] > '8') return 0;
    return text[0] - '0';
}

// A length in millimetres, 10 to 10000, digits with an optional decimal point.
bool millimetres(const std::string& text, double& value) {
    // This shuts out what strtod would otherwise accept: signs, leading spaces, exponents, "inf"
    // and "nan".
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed: "1.2.3" stops at its second point and "." yields no number.
    // By then value has been overwritten even if the result is false.
    return end == text.c_str() + text.size() && value >= 10 && value <= 10000;
}

bool sizeOf(const std::string& text, PageSize& size) {
    const std::size_t x = text.find_first_of("xX");
    // "160x120" splits at index 3 into "160" and "120". "160x" leaves an empty height and
    // "160x120x5" leaves an x in it, so both are refused.
    return x != std::string::npos && millimetres(text.substr(0, x), size.widthMm) &&
           millimetres(text.substr(x + 1), size.heightMm);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is answered only when it is the sole argument; beside others it ends as an unknown
    // option.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        printUsage();
        return renderWritten;
    }
    std::vector<std::string> names;
    RenderOptions options;
    bool scaleGiven = false, sizeGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--scale") {
            // The test comes before ++i, which takes the value as well, so that it is not read as
            // a name in the next round.
            if (i + 1 == arguments.size()) return usageError("--scale needs a number from 1 to 8");
            options.scale = scaleOf(arguments[++i]);
            if (options.scale == 0)
                return usageError("--scale takes a whole number from 1 to 8, not " + arguments[i]);
            scaleGiven = true;
        } else if (argument == "--paper") {
            options.colours = PictureColours::Paper;
        } else if (argument == "--size") {
            // The || keeps ++i from stepping past the last argument.
            if (i + 1 == arguments.size() || !sizeOf(arguments[++i], options.size))
                return usageError("--size takes WIDTHxHEIGHT in millimetres, each 10 to 10000");
            sizeGiven = true;
        } else if (argument == "--formulas") {
            setFormulasEvaluated(true);
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is too short to get here and is kept as a name, the one for standard
            // output.
            return usageError("unknown option " + argument);
        } else {
            names.push_back(argument);
        }
    }
    if (names.size() != 2) return usageError("expected DOCUMENT.tov OUTPUT");
    if (!formatOf(names[1], options.format))
        return usageError("the output " + names[1] +
                          " does not end in .png, .svg or .pdf (give - to write a PNG to "
                          "standard output)");
    // The flag is needed because scale 1 is also the default: "--scale 1 a.svg" must be refused,
    // while "a.svg" alone passes.
    if (scaleGiven && options.format != PictureFormat::Png)
        return usageError("--scale is for a PNG; an SVG or a PDF takes --size");
    if (sizeGiven && options.format == PictureFormat::Png)
        return usageError("--size is for an SVG or a PDF; a PNG takes --scale");
    return renderDocument(names[0], names[1], options);
}
