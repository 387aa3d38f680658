// tovra-render: a document to the PNG of its chart, headless.
#include <cstdio>
#include <string>

#include "render/render_document.h"

namespace {

constexpr const char* usage =
    "Usage: tovra-render DOCUMENT.tov OUTPUT.png\n"
    "Writes the screen that tovra shows after opening DOCUMENT.tov and choosing\n"
    "\"Vytvorit\": the chart, or the message of the first faulty formula.\n"
    "Exit codes: 0 written; 1 usage error or unreadable file; 2 bad lines in the\n"
    "document (tovra's report is printed); 3 faulty formula (its message is written).\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return renderWritten;
    }
    if (argc != 3) {
        std::fputs("tovra-render: expected DOCUMENT.tov OUTPUT.png (see --help)\n", stderr);
        return renderFailed;
    }
    return renderDocument(argv[1], argv[2]);
}
