#pragma once
// What every fuzz target needs: a private scratch folder as the current directory, a
// headless screen, and a way to put bytes into a file there. The same targets are
// replayed in-process by the reliability tests, so nothing here assumes that one
// input is the only thing the process ever does.

#include <cstddef>
#include <cstdint>
#include <string>

// Makes the process's private temporary folder the current directory (created on the
// first call, removed when the process exits) and silences the console echo.
void prepareFuzzProcess();
// Replaces the file `name` in the current directory with the given bytes.
void writeFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Starts graphics on a fresh script back end that delivers `keys`.
void startHeadlessScreen(const std::string& keys);
