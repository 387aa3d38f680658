/*
 * Tries random names until one gives a new folder, works in it, and on destruction returns and
 * deletes it. File names given to the read and write methods are taken relative to that folder.
 */
#include "support/temp_directory.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

ScopedTempDirectory::ScopedTempDirectory() : previous_(std::filesystem::current_path()) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate =
            std::filesystem::temp_directory_path() / ("tovra-test-" + std::to_string(random()));
        // False means a folder of that name already exists, so another number is tried; other
        // errors throw at once.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            std::filesystem::current_path(path_);
            return;
        }
    }
    throw std::runtime_error("no temporary directory could be made");
}

ScopedTempDirectory::~ScopedTempDirectory() {
    std::error_code ignored;
    // Back first, so that the process is not left standing in a deleted folder.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScopedTempDirectory::writeFile(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScopedTempDirectory::readFile(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
