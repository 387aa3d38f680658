// Every seed of the fuzz corpus and every input that ever found a fault, run again
// through the fuzz targets' own checks. A target that finds a fault aborts, which ends
// this test binary; the input being replayed is printed first so it can be named.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "support/case_name.h"

extern "C" int replayDocumentLoader(const std::uint8_t* data, std::size_t size);
extern "C" int replayChart(const std::uint8_t* data, std::size_t size);
extern "C" int replayTextInput(const std::uint8_t* data, std::size_t size);
extern "C" int replayKeyScript(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

using FuzzEntry = int (*)(const std::uint8_t*, std::size_t);

struct ReplayCase {
    const char* name;
    const char* folder;  // under corpus/ and regressions/
    FuzzEntry entry;
};

void PrintTo(const ReplayCase& replayCase, std::ostream* out) { *out << replayCase.name; }

std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& item : fs::directory_iterator(folder))
            if (item.is_regular_file() && item.path().filename().string().front() != '.')
                files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplayTest : public ::testing::TestWithParam<ReplayCase> {
  protected:
    // The targets make their own folder the current directory; the next test must not
    // find itself there.
    void TearDown() override { fs::current_path(previous_); }

    std::size_t replay(const char* kind) {
        const fs::path folder = fs::path(TOVRA_FUZZ_DIR) / kind / GetParam().folder;
        const std::vector<fs::path> files = inputsIn(folder);
        for (const fs::path& file : files) {
            std::cerr << "replaying " << file.filename().string() << '\n';
            const std::string bytes = bytesOf(file);
            const int result =
                GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            EXPECT_EQ(result, 0) << file.filename().string();
        }
        return files.size();
    }

    fs::path previous_ = fs::current_path();
};

TEST_P(FuzzReplayTest, SeedCorpusPasses) {
    // The seeds are the fuzzers' starting points: a target without any has lost them.
    EXPECT_GT(replay("corpus"), 0u);
}

TEST_P(FuzzReplayTest, KeptFindingsStayFixed) {
    // Every target keeps the hostile inputs found so far; an empty folder would replay
    // nothing and pass.
    EXPECT_GT(replay("regressions"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest,
                         ::testing::Values(ReplayCase{"DocumentLoader", "document",
                                                      replayDocumentLoader},
                                           ReplayCase{"Chart", "chart", replayChart},
                                           ReplayCase{"TextInput", "text", replayTextInput},
                                           ReplayCase{"KeyScript", "keys", replayKeyScript}),
                         CaseName());

}  // namespace
