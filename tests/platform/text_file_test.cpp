#include "platform/files/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/halt.h"
#include "platform/runtime/keep_responsive.h"
#include "support/temp_dir.h"

namespace {

void putBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

std::string bytesOf(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ioResult(); }
    void TearDown() override {
        if (file.mode != TextFile::Mode::Closed) closeFile(file);
        ioResult();
    }
    void openWith(const std::string& bytes) {
        putBytes("in.txt", bytes);
        assignFile(file, "in.txt");
        resetFile(file);
        ASSERT_EQ(ioResult(), 0);
    }
    ScopedTempDir dir;
    TextFile file;
};

struct LineCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;  // then two empty lines past the end
};

TEST_F(TextFileTest, ReadsLinesByTheDosRules) {
    // clang-format off
    const std::vector<LineCase> cases = {
        {"CR LF lines", "one\r\ntwo\r\n", {"one", "two"}},
        {"last line without end", "one\r\ntwo", {"one", "two"}},
        {"a lone CR ends a line", "one\rtwo", {"one", "two"}},
        {"only one LF belongs to the CR", "one\r\n\ntwo", {"one", "\ntwo"}},
        {"a lone LF is an ordinary character", "one\ntwo\r\n", {"one\ntwo"}},
        {"CR CR LF is two line ends", "one\r\r\ntwo", {"one", "", "two"}},
        {"Ctrl-Z ends the file", "one\r\ntw\x1aoo\r\nthree\r\n", {"one", "tw"}},
        {"Ctrl-Z at a line start", "one\r\n\x1a\r\ntwo", {"one"}},
        {"empty file", "", {}},
        {"empty lines", "\r\n\r\nx", {"", "", "x"}},
        {"high bytes pass through", "\xdb\xc1\xc2\xc5\r\n", {"\xdb\xc1\xc2\xc5"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.bytes);
        for (const auto& expected : c.lines) {
            EXPECT_FALSE(endOfFile(file));
            EXPECT_EQ(readLine(file), expected);
        }
        EXPECT_TRUE(endOfFile(file));
        EXPECT_EQ(readLine(file), "");
        EXPECT_EQ(readLine(file), "");
        EXPECT_TRUE(endOfFile(file));
        EXPECT_EQ(ioResult(), 0);
        closeFile(file);
        // Skipping lines ends each where reading it would.
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            openWith(c.bytes);
            for (std::size_t skipped = 0; skipped < k; ++skipped) skipLine(file);
            EXPECT_EQ(readLine(file), c.lines[k]) << "after skipping " << k;
            closeFile(file);
        }
    }
}

// The file is read in blocks of 64 KiB: a CR LF across the end of the first one, or on
// either side of it, is still one line end, read or skipped.
TEST_F(TextFileTest, ALineEndAtTheEndOfAReadBlockIsOneLineEnd) {
    constexpr std::size_t block = 64 * 1024;
    for (const std::size_t crAt : {block - 2, block - 1, block}) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE("CR at " + std::to_string(crAt) + (skip ? ", skipped" : ", read"));
            openWith(std::string(crAt, 'x') + "\r\nnext\r\n");
            if (skip)
                skipLine(file);
            else
                EXPECT_EQ(readLine(file), std::string(maxLineLength, 'x'));
            EXPECT_EQ(readLine(file), "next");
            EXPECT_TRUE(endOfFile(file));
            EXPECT_EQ(ioResult(), 0);
            closeFile(file);
        }
    }
}

TEST_F(TextFileTest, CutsLongLinesAndSkipsTheirRest) {
    const std::string longLine(300, 'x');
    // A line far too long to hold in memory twice over would show an unbounded buffer.
    const std::string hugeLine(5'000'000, 'y');
    openWith(longLine + "\r\nnext\r\n" + hugeLine + "\rlast");
    EXPECT_EQ(readLine(file), std::string(255, 'x'));
    EXPECT_EQ(readLine(file), "next");
    EXPECT_EQ(readLine(file), std::string(255, 'y'));
    EXPECT_EQ(readLine(file), "last");
    EXPECT_EQ(ioResult(), 0);
}

int answers = 0;

// A file of `size` zero bytes (sparse where the file system can) followed by `tail`.
void putHugeFile(const std::string& name, std::uintmax_t size, const std::string& tail) {
    putBytes(name, "");
    std::filesystem::resize_file(name, size);
    std::ofstream out(name, std::ios::binary | std::ios::app);
    out << tail;
}

TEST_F(TextFileTest, AHugeLineIsReadInBlocksWithTheWindowAnswered) {
    constexpr std::uintmax_t size = 256ull << 20;
    putHugeFile("huge.txt", size, "\r\nnext\x1a\r\nnever");
    answers = 0;
    setResponsiveHook([] { ++answers; });
    assignFile(file, "huge.txt");
    resetFile(file);
    EXPECT_EQ(readLine(file), std::string(255, '\0'));
    EXPECT_EQ(readLine(file), "next");
    EXPECT_TRUE(endOfFile(file));
    EXPECT_EQ(ioResult(), 0);
    EXPECT_GT(answers, 0) << "the window was never answered";
    // Closing the window meanwhile ends the program from inside the read.
    setResponsiveHook([] { haltProgram(0); });
    resetFile(file);
    EXPECT_THROW(skipLine(file), ProgramHalt);
    setResponsiveHook(nullptr);
}

TEST_F(TextFileTest, SkipLineLeavesTheNextLine) {
    openWith("first\r\nsecond\r\n");
    skipLine(file);
    EXPECT_EQ(readLine(file), "second");
    skipLine(file);
    skipLine(file);
    EXPECT_EQ(readLine(file), "");
    EXPECT_EQ(ioResult(), 0);
}

struct NumberCase {
    std::string text;
    long double value;
    int result;
};

TEST_F(TextFileTest, ReadsNumbers) {
    const long double inf = HUGE_VALL;
    // clang-format off
    const std::vector<NumberCase> cases = {
        {"12", 12.0L, 0},
        {"-0.5", -0.5L, 0},
        {".5", 0.5L, 0},
        {"5.", 5.0L, 0},
        {".", 0.0L, 0},
        {"", 0.0L, 0},
        {"1e+3", 1000.0L, 0},
        {"2E-2", 2E-2L, 0},
        {"+7", 7.0L, 0},
        {"007.250", 7.25L, 0},
        {"0.001", 0.001L, 0},
        {" 1.00000001490116E-0001", 1.00000001490116E-0001L, 0},
        {"-1.5e1", -15.0L, 0},
        {"  \t\r\n\r\n  42", 42.0L, 0},
        {"\x01\x02 3", 3.0L, 0},
        {"abc", 0.0L, 106},
        {"1-", 0.0L, 106},
        {"1e", 0.0L, 106},
        {"1e+", 0.0L, 106},
        {"e5", 0.0L, 106},
        {"1.2.3", 0.0L, 106},
        {"12abc", 0.0L, 106},
        {"1e5000", inf, 0},
        {"-1e99999999999999999999999", -inf, 0},
        {"1e-99999999999999999999999", 0.0L, 0},
        {"1" + std::string(6000, '0'), inf, 0},
        {"0." + std::string(6000, '0') + "1e6001", 1.0L, 0},
        {"123456789012345678901234567890" + std::string(2000, '0') + "e-2000",
         123456789012345678901234567890.0L, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        openWith(c.text);
        EXPECT_EQ(readReal(file), c.value);
        EXPECT_EQ(ioResult(), c.result);
        closeFile(file);
    }
}

TEST_F(TextFileTest, NumberLeavesTheRestOfItsLine) {
    openWith("12 rest\r\n-3\r\n");
    EXPECT_EQ(readReal(file), 12.0L);
    EXPECT_EQ(readLine(file), " rest");
    EXPECT_EQ(readReal(file), -3.0L);
    skipLine(file);
    EXPECT_TRUE(endOfFile(file));
    EXPECT_EQ(readReal(file), 0.0L);
    EXPECT_EQ(ioResult(), 0);
}

TEST_F(TextFileTest, WritesDosLines) {
    assignFile(file, "out.txt");
    rewriteFile(file);
    writeText(file, "abc");
    writeInteger(file, -42);
    writeInteger(file, INT64_MIN);
    writeBoolean(file, true);
    writeBoolean(file, false);
    writeLineEnd(file);
    writeLineEnd(file);
    closeFile(file);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_EQ(bytesOf("out.txt"), "abc-42-9223372036854775808TRUEFALSE\r\n\r\n");

    // Rewriting empties the file, and what was written reads back.
    rewriteFile(file);
    writeText(file, "x");
    writeLineEnd(file);
    closeFile(file);
    resetFile(file);
    EXPECT_EQ(readLine(file), "x");
    EXPECT_TRUE(endOfFile(file));
    EXPECT_EQ(ioResult(), 0);
}

TEST_F(TextFileTest, ReportsMisuseAndMissingFiles) {
    assignFile(file, "missing.txt");
    resetFile(file);
    EXPECT_EQ(ioResult(), 2);
    EXPECT_EQ(readLine(file), "");
    EXPECT_EQ(ioResult(), 103);
    closeFile(file);
    EXPECT_EQ(ioResult(), 103);
    eraseFile(file);
    EXPECT_EQ(ioResult(), 2);

    assignFile(file, "no-such-dir/file.txt");
    resetFile(file);
    EXPECT_EQ(ioResult(), 3);
    rewriteFile(file);
    EXPECT_EQ(ioResult(), 3);

    std::filesystem::create_directory("adir");
    assignFile(file, "adir");
    resetFile(file);
    EXPECT_EQ(ioResult(), 5);

    assignFile(file, "w.txt");
    rewriteFile(file);
    EXPECT_EQ(readLine(file), "");
    EXPECT_EQ(ioResult(), 104);
    EXPECT_TRUE(endOfFile(file));
    EXPECT_EQ(ioResult(), 104);
    closeFile(file);
    resetFile(file);
    writeText(file, "x");
    EXPECT_EQ(ioResult(), 105);
    closeFile(file);
    EXPECT_EQ(ioResult(), 0);
    eraseFile(file);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_FALSE(std::filesystem::exists("w.txt"));
}

TEST_F(TextFileTest, KeepsTheFirstFailureUntilRead) {
    assignFile(file, "missing.txt");
    resetFile(file);
    closeFile(file);
    assignFile(file, "fine.txt");
    rewriteFile(file);
    closeFile(file);
    EXPECT_EQ(ioResult(), 2);
    EXPECT_EQ(ioResult(), 0);
}

TEST_F(TextFileTest, ReportsAFullDisk) {
    assignFile(file, "/dev/full");
    rewriteFile(file);
    ASSERT_EQ(ioResult(), 0);
    writeText(file, "data");
    closeFile(file);
    EXPECT_EQ(ioResult(), 101);

    // Reopening without a close still flushes, and reports the failure.
    rewriteFile(file);
    writeText(file, "data");
    resetFile(file);
    EXPECT_EQ(ioResult(), 101);
    // A device does not open for reading, so there is nothing to close.
    closeFile(file);
    EXPECT_EQ(ioResult(), 103);

    // A safe rewrite never renames over something that is not an ordinary file.
    rewriteFileSafely(file);
    EXPECT_EQ(ioResult(), 5);
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// Makes writes beyond a few bytes fail, as a full disk would, for this process only.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

TEST_F(TextFileTest, SafeRewriteReplacesOnlyWhenComplete) {
    putBytes("doc.tov", "old\r\n");
    assignFile(file, "doc.tov");
    rewriteFileSafely(file);
    writeText(file, "new");
    writeLineEnd(file);
    // Until the close the old contents stay.
    EXPECT_EQ(bytesOf("doc.tov"), "old\r\n");
    closeFile(file);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_EQ(bytesOf("doc.tov"), "new\r\n");

    {
        FileSizeLimit limit(16);
        rewriteFileSafely(file);
        writeText(file, std::string(100, 'z'));
        writeLineEnd(file);
        closeFile(file);
    }
    EXPECT_EQ(ioResult(), 101);
    EXPECT_EQ(bytesOf("doc.tov"), "new\r\n");
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"doc.tov"});

    // A new target is created by the close.
    assignFile(file, "fresh.tov");
    rewriteFileSafely(file);
    EXPECT_FALSE(std::filesystem::exists("fresh.tov"));
    writeText(file, "a");
    closeFile(file);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_EQ(bytesOf("fresh.tov"), "a");
    struct stat info {};
    ASSERT_EQ(stat("fresh.tov", &info), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

// Writes "new" through a safe rewrite of the name; the I/O result of the close.
int saveSafely(TextFile& file, const std::string& name) {
    assignFile(file, name);
    rewriteFileSafely(file);
    writeText(file, "new");
    writeLineEnd(file);
    closeFile(file);
    return ioResult();
}

std::vector<std::string> entriesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(TextFileTest, SafeRewriteKeepsLinksAndWritesTheirTarget) {
    std::filesystem::create_directories("shared/deeper");
    std::filesystem::create_directory("mine");
    struct Case {
        const char* name;
        const char* link;    // what the link named `name` holds; nullptr: no link
        const char* target;  // the file that must hold the new lines
    };
    // clang-format off
    const Case cases[] = {
        {"mine/rel.tov", "../shared/real.tov", "shared/real.tov"},
        {"abs.tov", nullptr, "abs.tov"},  // (an absolute link, made below)
        {"mine/dangling.tov", "../shared/deeper/made.tov", "shared/deeper/made.tov"},
        {"chain.tov", "mine/rel.tov", "shared/real.tov"},  // a link to a link
    };
    // clang-format on
    putBytes("shared/real.tov", "old\r\n");
    putBytes("abs-real.tov", "old\r\n");
    std::filesystem::create_symlink(std::filesystem::absolute("abs-real.tov"), "abs.tov");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.link != nullptr) std::filesystem::create_symlink(c.link, c.name);
        const std::string target = c.link != nullptr ? c.target : "abs-real.tov";
        EXPECT_EQ(saveSafely(file, c.name), 0);
        EXPECT_TRUE(std::filesystem::is_symlink(c.name));
        EXPECT_EQ(bytesOf(target), "new\r\n");
        putBytes(target, "old\r\n");
    }
    // No temporary file stayed in any folder.
    EXPECT_EQ(entriesIn("shared"), (std::vector<std::string>{"deeper", "real.tov"}));
    EXPECT_EQ(entriesIn("shared/deeper"), std::vector<std::string>{"made.tov"});
    EXPECT_EQ(entriesIn("mine"), (std::vector<std::string>{"dangling.tov", "rel.tov"}));

    // A loop of links and a link into a missing folder are refused and stay links.
    std::filesystem::create_symlink("loop-b.tov", "loop-a.tov");
    std::filesystem::create_symlink("loop-a.tov", "loop-b.tov");
    EXPECT_EQ(saveSafely(file, "loop-a.tov"), 3);
    EXPECT_TRUE(std::filesystem::is_symlink("loop-a.tov"));
    std::filesystem::create_symlink("nowhere/x.tov", "lost.tov");
    EXPECT_NE(saveSafely(file, "lost.tov"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink("lost.tov"));
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

TEST_F(TextFileTest, SafeRewriteKeepsModeOwnerAndGroup) {
    putBytes("doc.tov", "old\r\n");
    ASSERT_EQ(chmod("doc.tov", 0640), 0);
    // Only root may give a file away; as anyone else the owner is the process anyway.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown("doc.tov", 1234, 5678), 0);
    }
    struct stat before {};
    ASSERT_EQ(stat("doc.tov", &before), 0);
    EXPECT_EQ(saveSafely(file, "doc.tov"), 0);
    EXPECT_EQ(bytesOf("doc.tov"), "new\r\n");
    struct stat after {};
    ASSERT_EQ(stat("doc.tov", &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (root) {
        EXPECT_EQ(after.st_uid, 1234u);
        EXPECT_EQ(after.st_gid, 5678u);
    }
}

// Set-user-id, set-group-id and sticky survive too, as far as this process may set them
// (root all of them; another user may lose set-group-id for a group not its own).
TEST_F(TextFileTest, SafeRewriteKeepsTheSetIdAndStickyBits) {
    putBytes("doc.tov", "old\r\n");
    ASSERT_EQ(chmod("doc.tov", 07777), 0);
    struct stat before {};
    ASSERT_EQ(stat("doc.tov", &before), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(before.st_mode & 07777, 07777u);
    }
    EXPECT_EQ(saveSafely(file, "doc.tov"), 0);
    EXPECT_EQ(bytesOf("doc.tov"), "new\r\n");
    struct stat after {};
    ASSERT_EQ(stat("doc.tov", &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
}

// Renaming would leave the other names with the old lines, so a file with several
// names is rewritten where it is, and every name shows the new document.
TEST_F(TextFileTest, SafeRewriteOfAHardLinkedFileKeepsTheLinks) {
    putBytes("doc.tov", "old document\r\n");
    std::filesystem::create_directory("other");
    std::filesystem::create_hard_link("doc.tov", "other/copy.tov");
    struct stat before {};
    ASSERT_EQ(stat("doc.tov", &before), 0);
    for (const std::string& text : {std::string("short"), std::string(5000, 'x')}) {
        assignFile(file, "doc.tov");
        rewriteFileSafely(file);
        writeText(file, text);
        // Until the close the old lines stay.
        EXPECT_EQ(bytesOf("other/copy.tov").substr(0, 3), "old");
        closeFile(file);
        EXPECT_EQ(ioResult(), 0);
        EXPECT_EQ(bytesOf("doc.tov"), text);
        EXPECT_EQ(bytesOf("other/copy.tov"), text);
        putBytes("doc.tov", "old document\r\n");
    }
    struct stat after {};
    ASSERT_EQ(stat("other/copy.tov", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(entriesIn("."), (std::vector<std::string>{"doc.tov", "other"}));

    // A write that fails leaves both names with the old lines.
    {
        FileSizeLimit limit(100);
        assignFile(file, "doc.tov");
        rewriteFileSafely(file);
        writeText(file, std::string(5000, 'z'));
        closeFile(file);
    }
    EXPECT_EQ(ioResult(), 101);
    EXPECT_EQ(bytesOf("other/copy.tov"), "old document\r\n");
}

TEST_F(TextFileTest, ExclusiveRewriteNeverWritesThroughALink) {
    putBytes("victim", "precious");
    std::filesystem::create_symlink("victim", "tovra.tmp");
    assignFile(file, "tovra.tmp");
    rewriteFileExclusive(file);
    writeText(file, "scratch");
    closeFile(file);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_EQ(bytesOf("victim"), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink("tovra.tmp"));
    EXPECT_EQ(bytesOf("tovra.tmp"), "scratch");

    // An existing file is replaced.
    rewriteFileExclusive(file);
    writeText(file, "again");
    closeFile(file);
    EXPECT_EQ(ioResult(), 0);
    EXPECT_EQ(bytesOf("tovra.tmp"), "again");
    struct stat info {};
    ASSERT_EQ(stat("tovra.tmp", &info), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
}

TEST_F(TextFileTest, NamesTheCurrentDirectory) {
    EXPECT_EQ(currentDirectory(), std::filesystem::canonical(dir.path()).string());
}

}  // namespace
