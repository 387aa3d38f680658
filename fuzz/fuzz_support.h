#pragma once
// What every fuzz target needs: its own scratch folder as the current directory, a
// headless screen, and a way to put bytes into a file there.

#include <cstddef>
#include <cstdint>
#include <string>

// Makes a private temporary folder the current directory (once per process), silences
// the console echo and opens a headless screen.
void prepareFuzzProcess();
// Replaces the file `name` in the current directory with the given bytes.
void writeFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Starts graphics on a fresh script back end that delivers `keys`.
void startHeadlessScreen(const std::string& keys);
