/*
 * Keeps the title in a function's static, ready even for initialisers of other globals.
 */
#include "platform/runtime/program_title.h"

namespace {
std::string& storedTitle() {
    static std::string title = "tovra";
    return title;
}
}  // namespace

void setProgramTitle(const std::string& title) { storedTitle() = title; }
const std::string& programTitle() { return storedTitle(); }
