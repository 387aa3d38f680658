// The desktop program for the browser tests: runs tovra on the script back end, in the
// current folder, with the keys the page is given, so that the test can compare what
// the page saved and showed with what the desktop saves and shows.
//
// Usage: web_desktop_keys KEYFILE [TEXTSCREEN.png]
// Each line of KEYFILE is "k" and the hexadecimal codes of a key without text (e.g.
// "k 00 4d" for Right), or "t" and a blank and typed characters in UTF-8, which become
// codes as the window's text input makes them. Prints "exit N" (or "exit none" when the
// keys ran out first) and then the 25 rows of the text console in UTF-8, and writes the
// text screen as the window shows it (characters and cursor on) to TEXTSCREEN.png when
// asked.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/console/console.h"
#include "platform/console/text_screen.h"
#include "platform/png/png_writer.h"
#include "platform/text/cp437.h"
#include "platform/text/pc_keys.h"
#include "support/scripted_run.h"

namespace {

bool readKeys(const char* path, std::string& keys) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("t ", 0) == 0) {
            keys += codesForTypedText(line.substr(2));
        } else if (line.rfind("k", 0) == 0) {
            std::istringstream codes(line.substr(1));
            for (unsigned code = 0; codes >> std::hex >> code;)
                keys.push_back(static_cast<char>(code));
        } else if (!line.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string keys;
    if (argc < 2 || argc > 3 || !readKeys(argv[1], keys)) {
        std::fputs("usage: web_desktop_keys KEYFILE [TEXTSCREEN.png]\n", stderr);
        return 1;
    }
    const ScriptedRun run = runScripted(keys);
    std::cout << "exit " << (run.scriptEnded ? std::string("none") : std::to_string(run.exitCode))
              << '\n';
    for (int row = 1; row <= consoleRows; ++row) {
        std::string utf8;
        for (const char c : run.console.rowText(row))
            appendUtf8(utf8, cp437ToUnicode(static_cast<unsigned char>(c)));
        std::cout << utf8 << '\n';
    }
    if (argc == 3) {
        Surface screen;
        drawTextScreen(run.console, TextBlink{}, screen);
        if (!writeSurfacePng(screen, std::string(argv[2])).empty()) return 1;
    }
    return 0;
}
