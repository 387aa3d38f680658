/*
 * Sorts the arguments into a CommandLine in a single pass, without printing or opening anything;
 * the caller acts on the result. Options set flags, the first bare name becomes the document, and
 * the first mistake is kept as the reason.
 */
#include "shell/command_line.h"

const char* const tovraUsage =
    "Usage: tovra [--documents] [--formulas] [DOCUMENT.tov]\n"
    "       tovra --help | --version\n"
    "The keyboard-driven chart program, in a window. Documents are read and saved in\n"
    "the folder tovra was started in. With DOCUMENT.tov it starts on that document as\n"
    "\"Otevrit\" opens it, and its folder becomes the current folder, so that \"Ulozit\"\n"
    "saves beside it.\n"
    "  --documents  work in the documents folder, $(xdg-user-dir DOCUMENTS)/tovra, made\n"
    "               when missing (the desktop menu entry starts tovra so); a\n"
    "               DOCUMENT.tov brings its own folder instead\n"
    "  --formulas   draw formula curves from their formulas (see below); the window\n"
    "               title then says \"tovra (vzorce)\"\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "Exit codes: 0 \"Konec\" or the window closed; 1 no display (\"Nelze inicializovat\n"
    "EGAVGA.BGI\") or a wrong command line; 2 a document with bad lines, or the scratch\n"
    "file failed (\"Chyba I/O diskovych operaci !!!\"); any other: the DOS I/O error of\n"
    "a document read or written after its check (101 a write error).\n";

std::string tovraVersionLine() { return std::string("tovra ") + TOVRA_VERSION + "\n"; }

namespace {

using Action = CommandLine::Action;

// A fresh CommandLine, so flags, a document or an error gathered earlier are dropped from the
// answer.
CommandLine answer(Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" counts as a document name, and after "--" so does "-x" or even "--help".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (isOption && (argument == "--help" || argument == "-h")) return answer(Action::Help);
        if (isOption && argument == "--version") return answer(Action::Version);
        // The loop goes on after a mistake only to find a later help or version request: "--bogus
        // --help" still gives help. Skipping the rest keeps the first reason.
        if (line.action == Action::Wrong) continue;
        if (isOption && argument == "--") {
            optionsEnded = true;
        } else if (isOption && argument == "--documents") {
            line.inDocumentsFolder = true;
        } else if (isOption && argument == "--formulas") {
            line.formulas = true;
        } else if (isOption) {
            line.action = Action::Wrong;
            line.wrong = "unknown option " + argument;
        } else if (!line.document.empty()) {
            line.action = Action::Wrong;
            line.wrong = "only one document can be opened, not also " + argument;
        } else if (argument.empty()) {
            // An empty document already means the start page, so an empty argument is refused
            // instead of passing for none.
            line.action = Action::Wrong;
            line.wrong = "an empty document name";
        } else {
            line.document = argument;
        }
    }
    return line;
}
