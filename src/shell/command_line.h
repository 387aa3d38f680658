#pragma once
// What tovra is asked to do by its command line. Every option is read here, in one
// function, and listed in one usage text; the README and the man page say the same.

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    std::string document;            // a document to start on; empty: the start page
    bool inDocumentsFolder = false;  // --documents: work in the user's documents folder
    bool formulas = false;           // --formulas: formula curves drawn from their text
    std::string wrong;               // why the command line cannot be followed
};

// Reads the arguments after the program's name. --help and --version answer at once,
// whatever follows them; "--" ends the options.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The text --help prints (followed by the formula language's lines), and the line
// --version prints.
extern const char* const tovraUsage;
std::string tovraVersionLine();

// A command line is wrong (the reason goes to standard error): exit code 1, the code of
// a start that could not be made.
inline constexpr int wrongCommandLineExit = 1;
