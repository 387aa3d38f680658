// tovra-render against tovra itself: for each document, the PNG it writes shows exactly
// the screen that tovra shows after "Otevrit" with that file and "Vytvorit".

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/run_options.h"
#include "platform/graphics/surface.h"
#include "support/case_name.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

// Runs the tovra-render executable through the shell and compares its PNG, pixel by pixel, with
// the screen the program draws inside this test process for the same document. Both work with
// relative names, so a ScopedTempDir has to exist before either starts. The other tests hold the
// tool to its contract: exit code 1 for bad arguments and files, 2 for bad document lines, 3 for a
// faulty formula with the picture still written. They also check which stream a message goes to
// and what is left on disk after a failure.
std::filesystem::path renderTool() {
    // The test binary lives in the build's tests folder, the tool in the build folder.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
           "tovra-render";
}

// Tests call this after moving to their temporary folder, so __FILE__ must be an absolute path. A
// file that cannot be opened gives an empty text.
std::string sourceExample(const std::string& name) {
    const std::filesystem::path examples =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples";
    // The line edits below search for CR LF, so the bytes must arrive unchanged.
    std::ifstream in(examples / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ToolRun {
    // Stays outside the range of real exit codes, so a run without a normal exit cannot match an
    // expected one.
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun runTool(const std::string& arguments) {
    const std::string command = renderTool().string() + " " + arguments + " >tool.out 2>tool.err";
    const int status = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code: on Linux exit code 1 arrives as 256.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream o("tool.out"), e("tool.err");
    std::ostringstream os, es;
    os << o.rdbuf();
    es << e.rdbuf();
    run.out = os.str();
    run.err = es.str();
    return run;
}

// The PNG as 640 x 480 RGB triples; empty when it cannot be read.
std::vector<png_byte> readPng(const std::string& path) {
    png_image image{};
    // libpng refuses an image whose version field is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read, because that call fills in the file's own format. libpng then
    // converts to three bytes per pixel, and PNG_IMAGE_SIZE below depends on this choice: 640 *
    // 480 * 3 = 921600.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (image.width != screenWidth || image.height != screenHeight ||
        !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        // With a wrong size png_image_finish_read was not reached, so what the first call
        // allocated has to be freed here.
        png_image_free(&image);
        return {};
    }
    return pixels;
}

// The first pixel where the PNG does not show what the surface shows, or empty.
std::string pictureDifference(const std::vector<png_byte>& png, const Surface& shown) {
    // Catches the empty result of readPng and keeps the indexing below within the vector.
    if (png.size() != static_cast<std::size_t>(screenWidth * screenHeight * 3))
        return "no readable PNG";
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            // The surface holds colour numbers and the PNG holds RGB, so the number is looked up
            // in the palette; the mask keeps it within 0 to 15.
            const Rgb want = vgaPalette[static_cast<std::size_t>(shown.shownColour(x, y) & 15)];
            // Rows follow each other without padding: pixel (2, 1) starts at (640 + 2) * 3 = 1926.
            const std::size_t i = static_cast<std::size_t>((y * screenWidth + x) * 3);
            if (png[i] != want.r || png[i + 1] != want.g || png[i + 2] != want.b) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
            }
        }
    }
    return "";
}

// tovra: title key, Right to "Otevrit", Enter, the name, Enter; then on the document
// page Right five times to "Vytvorit" and Enter. The last screen is the chart's.
Surface tovraChart(const std::string& name) {
    // Built from characters because the arrow key starts with a zero byte, at which a string made
    // from a literal would end.
    const std::string right{'\0', 'M'};
    // The name is typed without its extension: "doc" opens doc.tov.
    std::string keys = "x" + right + "\r" + name + "\r";
    for (int i = 0; i < 5; ++i) keys += right;
    keys += "\r";
    const ScriptedRun run = runScripted(keys);
    // ASSERT macros return without a value and so cannot be used in a function that returns a
    // Surface.
    EXPECT_TRUE(run.scriptEnded);
    return run.snapshots.back();
}

struct DocumentCase {
    const char* name;
    const char* example;
    // Applied to the example's text before it is written, so the tool and the program read the
    // same edited file.
    std::string (*edit)(std::string);
    int exitCode;
};

// Lets the test call edit for every case without checking for null.
std::string unchanged(std::string text) { return text; }

// Line 150 holds curve 1's formula.
std::string faultyFormula(std::string text) {
    std::size_t at = 0;
    for (int line = 1; line < 150; ++line) at = text.find("\r\n", at) + 2;
    const std::size_t end = text.find("\r\n", at);
    return text.replace(at, end - at, "x**2");
}

// Curve 1's formula (line 150) replaced.
std::string withFormula(std::string text, const std::string& formula) {
    std::size_t at = 0;
    for (int line = 1; line < 150; ++line) at = text.find("\r\n", at) + 2;
    return text.replace(at, text.find("\r\n", at) - at, formula);
}

// Every line "-10" (the default X interval of the curves) moved to "-3".
std::string narrowIntervals(std::string text) {
    // The CR LF on both sides makes only whole lines match, so "-100" is left alone. The search
    // resumes at the same position: with two such lines in a row, the CR LF between them ends the
    // first match and begins the second.
    for (std::size_t at = 0; (at = text.find("\r\n-10\r\n", at)) != std::string::npos;) {
        // Skips the leading CR LF and replaces just the three characters of "-10".
        text.replace(at + 2, 3, "-3");
    }
    return text;
}

class RenderMatchesTovra : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(RenderMatchesTovra, SamePicture) {
    ScopedTempDir dir;
    const DocumentCase& c = GetParam();
    const std::string text = c.edit(sourceExample(c.example));
    // Without this a missing example would go on as an empty document.
    ASSERT_FALSE(text.empty());
    dir.writeFile("doc.tov", text);
    const ToolRun run = runTool("doc.tov out.png");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // Holds for the faulty formula too: it is told by exit code 3 alone.
    EXPECT_EQ(run.err, "");
    const Surface shown = tovraChart("doc");
    // Two blank pictures would also be equal, so more than 1000 pixels must differ from colour 0
    // before the comparison means anything.
    int lit = 0;
    for (const std::uint8_t p : shown.pixels) lit += p != 0;
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(pictureDifference(readPng("out.png"), shown), "");
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RenderMatchesTovra,
    ::testing::Values(DocumentCase{"Default", "default.tov", unchanged, 0},
                      DocumentCase{"Krivky", "krivky.tov", unchanged, 0},
                      DocumentCase{"Mereni", "mereni.tov", unchanged, 0},
                      DocumentCase{"NarrowIntervals", "default.tov", narrowIntervals, 0},
                      DocumentCase{"FaultyFormula", "default.tov", faultyFormula, 3}),
    CaseName());

TEST(RenderTool, BadLinesPrintTheReportAndEndWithTwo) {
    ScopedTempDir dir;
    std::string text = sourceExample("default.tov");
    text.replace(0, text.find("\r\n"), "abc");  // line 1 expects a number
    dir.writeFile("bad.tov", text);
    const ToolRun run = runTool("bad.tov out.png");
    EXPECT_EQ(run.exitCode, 2);
    // With the picture going to a file, the report comes on standard output.
    EXPECT_NE(run.out.find("Spatna polozka v souboru TOV na 1. radku"), std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists("out.png"));
}

TEST(RenderTool, UsageAndUnreadableFiles) {
    ScopedTempDir dir;
    ToolRun run = runTool("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err, "");
    // The first line feed is also the last character, so there is one complete line and nothing
    // after it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);  // one line
    run = runTool("missing.tov out.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("missing.tov"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("out.png"));
    dir.writeFile("doc.tov", sourceExample("default.tov"));
    run = runTool("doc.tov no-such-folder/out.png");
    EXPECT_EQ(run.exitCode, 1);
    run = runTool("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--formulas draws every formula curve from its formula"),
              std::string::npos);
    EXPECT_NE(run.out.find(
                  "tovra-render [--scale N] [--paper] [--size WIDTHxHEIGHT] DOCUMENT.tov OUTPUT"),
              std::string::npos);
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Width, height and RGB triples of any PNG; width 0 when it cannot be read.
struct AnyPng {
    // Filled in last by readAnyPng, so the width stays 0 when decoding fails, even though the
    // pixel buffer has already been sized.
    png_uint_32 width = 0, height = 0;
    std::vector<png_byte> rgb;
};

AnyPng readAnyPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    AnyPng png;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return png;
    image.format = PNG_FORMAT_RGB;
    png.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return png;
    }
    png.width = image.width;
    png.height = image.height;
    return png;
}

TEST(RenderTool, WritesToStandardOutputAndEnlarged) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", sourceExample("krivky.tov"));
    ASSERT_EQ(runTool("doc.tov out.png").exitCode, 0);
    const std::string picture = fileBytes("out.png");
    ASSERT_FALSE(picture.empty());

    ToolRun run = runTool("doc.tov -");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(run.out == picture) << "standard output differs from the file";

    run = runTool("--scale 3 doc.tov big.png");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const AnyPng small = readAnyPng("out.png");
    const AnyPng big = readAnyPng("big.png");
    // The loop below takes its bounds and indices from these sizes, so a wrong one must end the
    // test first.
    ASSERT_EQ(big.width, 1920u);
    ASSERT_EQ(big.height, 1440u);
    ASSERT_EQ(small.width, 640u);
    for (png_uint_32 y = 0; y < big.height; ++y) {
        for (png_uint_32 x = 0; x < big.width; ++x) {
            // Integer division maps each 3 by 3 block to one pixel of the small picture: (7, 4) in
            // the big one comes from (2, 1).
            const std::size_t from = ((y / 3) * small.width + x / 3) * 3;
            const std::size_t to = (y * big.width + x) * 3;
            ASSERT_TRUE(big.rgb[to] == small.rgb[from] && big.rgb[to + 1] == small.rgb[from + 1] &&
                        big.rgb[to + 2] == small.rgb[from + 2])
                << x << "," << y;
        }
    }
    // The scale goes anywhere among the names; standard output takes it too.
    run = runTool("doc.tov - --scale 8");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The PNG reader takes a path, so the captured output is written to a file first; its width
    // must be 640 * 8 = 5120.
    dir.writeFile("eight.png", run.out);
    EXPECT_EQ(readAnyPng("eight.png").width, 5120u);
}

TEST(RenderTool, RefusesBadArgumentsWithTheirReason) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", sourceExample("default.tov"));
    struct ArgumentCase {
        const char* arguments;
        const char* saying;
    };
    const std::vector<ArgumentCase> cases = {
        {"doc.tov out.txt", "does not end in .png, .svg or .pdf"},
        {"doc.tov out", "does not end in .png, .svg or .pdf"},
        {"--scale 0 doc.tov a.png", "--scale takes a whole number from 1 to 8, not 0"},
        {"--scale 9 doc.tov a.png", "--scale takes a whole number from 1 to 8, not 9"},
        {"--scale x doc.tov a.png", "--scale takes a whole number from 1 to 8, not x"},
        {"doc.tov a.png --scale", "--scale needs a number"},
        {"--colour 2 doc.tov a.png", "unknown option --colour"},
        {"doc.tov", "expected DOCUMENT.tov OUTPUT"},
    };
    // A refused command line gives its reason on the error output only, and the checks after the
    // loop show that it created no output file.
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_NE(run.err.find(c.saying), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    EXPECT_FALSE(std::filesystem::exists("a.png"));
    // Any case of the extension is a PNG name.
    EXPECT_EQ(runTool("doc.tov OUT.PNG").exitCode, 0);
}

TEST(RenderTool, FailuresSayWhy) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", sourceExample("default.tov"));
    std::filesystem::create_directory("folder.tov");
    std::filesystem::create_directory("taken.png");
    // Opening a pipe for reading normally waits for a writer. A tool that did so would hang, and
    // this test with it.
    ASSERT_EQ(mkfifo("pipe.tov", 0644), 0);
    struct FailureCase {
        const char* arguments;
        std::string saying;
    };
    // The reasons come from strerror and not from fixed text, so the wording is that of the
    // system's C library.
    const std::vector<FailureCase> cases = {
        {"missing.tov out.png", std::string("cannot read missing.tov: ") + std::strerror(ENOENT)},
        {"folder.tov out.png", std::string("cannot read folder.tov: ") + std::strerror(EISDIR)},
        // A pipe without a writer is never waited for.
        {"pipe.tov out.png", "cannot read pipe.tov: it is not a regular file"},
        {"doc.tov no-such-folder/out.png",
         std::string("cannot write no-such-folder/out.png: ") + std::strerror(ENOENT)},
        {"doc.tov taken.png", std::string("cannot write taken.png: ") + std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        // Compares the whole error output, so an extra line or a missing program name fails as
        // well.
        EXPECT_EQ(run.err, "tovra-render: " + c.saying + "\n") << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists("out.png"));
}

TEST(RenderTool, AFailedPictureKeepsTheOldOneAndABrokenPipeSaysSo) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", sourceExample("krivky.tov"));
    const std::string render = renderTool().string();
    int status = 0;
    for (const std::string old : {"old.png", "old.svg", "old.pdf"}) {
        dir.writeFile(old, "the old picture");
        // A file-size limit below the picture's size stops the write half way.
        status = std::system(("bash -c \"trap '' XFSZ; ulimit -f 4; exec " + render + " doc.tov " +
                              old + "\" 2>tool.err")
                                 .c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << old;
        EXPECT_EQ(fileBytes(old), "the old picture");
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            entries.push_back(entry.path().filename().string());
        // Directory entries come in no fixed order. The sorted list must hold just these three
        // names, so a partly written temporary file left behind would show.
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{"doc.tov", old, "tool.err"}));
        // The next round expects only its own old picture in the listing.
        std::filesystem::remove(old);
    }
    // Standard output a pipe whose reader has gone: one line and exit code 1, not a
    // silent signal.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Closed before the fork, so neither process holds a reading end and the tool's write meets a
    // broken pipe.
    close(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        const int err = open("tool.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (dup2(ends[1], 1) < 0 || dup2(err, 2) < 0) _exit(127);
        // Started directly, without a shell, so the status from waitpid is the tool's own and
        // death by a signal would be seen.
        execl(render.c_str(), render.c_str(), "doc.tov", "-", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the test program's exit handlers and buffered
        // output, which the child has copies of, and 127 cannot be mistaken for the expected 1.
        _exit(127);
    }
    close(ends[1]);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(fileBytes("tool.err"),
              std::string("tovra-render: cannot write to standard output: ") +
                  std::strerror(EPIPE) + "\n");
}

// The recovery file a save in place leaves when it is stopped is named on the error
// output; the picture stays that of the file as it is.
TEST(RenderTool, NamesARecoveryFileBesideTheDocument) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", sourceExample("krivky.tov"));
    ASSERT_EQ(runTool("doc.tov plain.png").exitCode, 0);
    // Holds a different document from doc.tov, so a tool that drew the recovery file would fail
    // the picture comparison at the end.
    dir.writeFile(".doc.tov.recovery", sourceExample("default.tov"));
    const ToolRun run = runTool("doc.tov named.png");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The message gives the full path with symbolic links resolved, so the expected text needs the
    // same form.
    const std::string recovery = std::filesystem::canonical(".doc.tov.recovery").string();
    EXPECT_EQ(run.err, "tovra: doc.tov: the document as it was before an interrupted save is in " +
                           recovery + "\n");
    EXPECT_TRUE(fileBytes("named.png") == fileBytes("plain.png"));
}

TEST(RenderTool, WithThePictureOnStandardOutputTheReportGoesToErrors) {
    ScopedTempDir dir;
    std::string text = sourceExample("default.tov");
    text.replace(0, text.find("\r\n"), "abc");  // line 1 expects a number
    dir.writeFile("bad.tov", text);
    const ToolRun run = runTool("bad.tov -");
    EXPECT_EQ(run.exitCode, 2);
    // Standard output is reserved for the picture here; a report mixed into it would be taken for
    // PNG data by whatever reads it.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Spatna polozka v souboru TOV na 1. radku"), std::string::npos)
        << run.err;
}

// With --formulas tovra-render draws what tovra draws with the switch, and a formula
// that does not parse is a faulty one only then.
TEST(RenderTool, FormulasSwitchDrawsAsTovraWithIt) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", withFormula(sourceExample("default.tov"), "S(x)*x/2"));
    ToolRun run = runTool("--formulas doc.tov out.png");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Affects only the chart drawn in this process; the tool has its own option. It is set back at
    // once because the comparison further down needs the chart without it, and other tests share
    // the process.
    setFormulasEvaluated(true);
    const Surface shown = tovraChart("doc");
    setFormulasEvaluated(false);
    EXPECT_EQ(pictureDifference(readPng("out.png"), shown), "");
    // Shows that the switch changes this picture at all. Otherwise the equality above would also
    // hold if both sides ignored it.
    EXPECT_NE(pictureDifference(readPng("out.png"), tovraChart("doc")), "");

    dir.writeFile("doc.tov", withFormula(sourceExample("default.tov"), "(x+1"));
    // The open bracket is a fault only when the formula is evaluated: the same file gives 3 with
    // the switch and 0 without.
    EXPECT_EQ(runTool("--formulas doc.tov out.png").exitCode, 3);
    EXPECT_EQ(runTool("doc.tov out.png").exitCode, 0);
}

}  // namespace
