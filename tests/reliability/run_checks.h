#pragma once
// Checks on a finished scripted run shared by the fault tests. Each returns an empty
// text when the check holds and a description of what was seen otherwise, so that a
// forked child can send it back.

#include <filesystem>
#include <set>
#include <string>

#include "support/scripted_run.h"

// The program ended with the exit code after the disk message: an empty line, then
// "Chyba I/O diskovych operaci !!!" in red, and the text colour light grey again.
std::string endedWithDiskError(const ScriptedRun& run, int exitCode);
// The names of the entries of a folder.
std::set<std::string> entriesOf(const std::filesystem::path& folder);
std::string fileBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
// The shipped example documents.
std::filesystem::path exampleDocument(const std::string& name);
