/*
 * Writes whole documents to disk and checks the bytes. writeDocumentFile keeps the order the file
 * routines need: assign a name, open with rewriteFile, write, close, and only then read the file
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/program_files.h"
#include "document_listing.h"
#include "files/document_format.h"
#include "support/temp_dir.h"

namespace {

std::string fileBytes(const std::string& name) {
    // Binary mode keeps CR LF as two bytes on Windows too.
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string writeDocumentFile(const std::string& name) {
    assignFile(documentFile, name);
    rewriteFile(documentFile);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_EQ(writeDocumentLines(), 0);
    closeFile(documentFile);
    EXPECT_EQ(ioResult(), 0);
    return fileBytes(name);
}

TEST(DocumentWriter, FreshProgramWritesTheDefaultFileByteForByte) {
    ScopedTempDir dir;
    zeroDocument();
    resetDocument();
    const std::string expected = joinedWithLineEnds(defaultDocumentListing());
    EXPECT_EQ(writeDocumentFile("default.tov"), expected);
    zeroDocument();
}

TEST(DocumentWriter, WritesNothingButTheLinesAndTheirEnds) {
    ScopedTempDir dir;
    zeroDocument();
    fillRichDocument();
    const std::string bytes = writeDocumentFile("rich.tov");
    std::size_t lineEnds = 0;
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty file.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++lineEnds;
    EXPECT_EQ(lineEnds, 469u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // 0x1A is the end-of-file mark of old DOS text files.
    EXPECT_EQ(bytes.find('\x1a'), std::string::npos);
    zeroDocument();
}

}  // namespace
