/*
 * Runs the shipped example files through the program's own check, load and write steps and expects
 * the same bytes back. The global documentFile serves both the example and the copy, so it has to
 * be closed before it is assigned or opened again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/program_files.h"
#include "document_listing.h"
#include "files/document_format.h"
#include "platform/runtime/halt.h"
#include "support/temp_dir.h"

namespace {

// Starts from this source file's path, so the source tree must be present when the tests run.
const std::filesystem::path examples =
    std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples";

std::string fileBytes(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExampleDocuments, DefaultExampleIsTheDefaultFile) {
    EXPECT_EQ(fileBytes(examples / "default.tov"), joinedWithLineEnds(defaultDocumentListing()));
}

// Every shipped document passes the check, and loading and writing it again gives the
// same bytes: the examples are in the form the program itself writes.
TEST(ExampleDocuments, PassTheCheckAndWriteBackUnchanged) {
    for (const char* name : {"default.tov", "krivky.tov", "mereni.tov"}) {
        const std::string bytes = fileBytes(examples / name);
        ASSERT_FALSE(bytes.empty()) << name;
        ScopedTempDir dir;
        assignFile(documentFile, (examples / name).string());
        resetFile(documentFile);
        ASSERT_EQ(ioResult(), 0) << name;
        std::optional<int> halted;
        try {
            // A refused file ends in a ProgramHalt, caught here so that the exit code shows in the
            // failure.
            checkDocumentFile();
        } catch (const ProgramHalt& halt) {
            halted = halt.exitCode;
        }
        EXPECT_EQ(halted, std::nullopt) << name;
        closeFile(documentFile);
        // The check has read the file, so loading opens it again from the start.
        resetFile(documentFile);
        zeroDocument();
        loadDocumentLines();
        closeFile(documentFile);
        assignFile(documentFile, "again.tov");
        rewriteFile(documentFile);
        ASSERT_EQ(writeDocumentLines(), 0);
        closeFile(documentFile);
        EXPECT_EQ(fileBytes("again.tov"), bytes) << name;
        zeroDocument();
    }
}

}  // namespace
