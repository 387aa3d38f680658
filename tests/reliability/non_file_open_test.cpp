// What opens for reading: only an ordinary file. A pipe without a writer would hold
// open() forever, a device like /dev/zero would never end its first line, so both must
// be refused at once, as a folder is.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/text_file.h"
#include "support/isolated_run.h"
#include "support/temp_dir.h"

namespace {

TEST(NonFileOpenTest, OnlyOrdinaryFilesOpenForReading) {
    ScopedTempDir dir;
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("/dev/zero", "zeros");
    dir.writeFile("plain", "1\r\n");
    // In a child, so that a hang is reported instead of stopping the tests.
    const IsolatedOutcome outcome = runIsolated(dir.path(), std::nullopt, [] {
        std::string failures;
        for (const char* name : {"pipe", "folder", "zeros", "/dev/null"}) {
            TextFile file;
            assignFile(file, name);
            resetFile(file);
            if (const int result = ioResult(); result != 5)
                failures += std::string(name) + " gave " + std::to_string(result) + "; ";
            closeFile(file);
            ioResult();
        }
        TextFile plain;
        assignFile(plain, "plain");
        resetFile(plain);
        if (ioResult() != 0 || readLine(plain) != "1")
            failures += "the ordinary file did not read; ";
        closeFile(plain);
        return failures;
    });
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
