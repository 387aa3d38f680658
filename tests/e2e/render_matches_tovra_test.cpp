// tovra-render against tovra itself: for each document, the PNG it writes shows exactly
// the screen that tovra shows after "Otevrit" with that file and "Vytvorit".

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

std::filesystem::path renderTool() {
    // The test binary lives in the build's tests folder, the tool in the build folder.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
           "tovra-render";
}

std::string sourceExample(const std::string& name) {
    const std::filesystem::path examples =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples";
    std::ifstream in(examples / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun runTool(const std::string& arguments) {
    const std::string command = renderTool().string() + " " + arguments + " >tool.out 2>tool.err";
    const int status = std::system(command.c_str());
    ToolRun run;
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
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (image.width != screenWidth || image.height != screenHeight ||
        !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    return pixels;
}

// The first pixel where the PNG does not show what the surface shows, or empty.
std::string pictureDifference(const std::vector<png_byte>& png, const Surface& shown) {
    if (png.size() != static_cast<std::size_t>(screenWidth * screenHeight * 3))
        return "no readable PNG";
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const Rgb want = vgaPalette[static_cast<std::size_t>(shown.shownColour(x, y) & 15)];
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
    const std::string right{'\0', 'M'};
    std::string keys = "x" + right + "\r" + name + "\r";
    for (int i = 0; i < 5; ++i) keys += right;
    keys += "\r";
    const ScriptedRun run = runScripted(keys);
    EXPECT_TRUE(run.scriptEnded);
    return run.snapshots.back();
}

struct DocumentCase {
    const char* example;
    std::string (*edit)(std::string);
    int exitCode;
};

std::string unchanged(std::string text) { return text; }

// Line 150 holds curve 1's formula.
std::string faultyFormula(std::string text) {
    std::size_t at = 0;
    for (int line = 1; line < 150; ++line) at = text.find("\r\n", at) + 2;
    const std::size_t end = text.find("\r\n", at);
    return text.replace(at, end - at, "x**2");
}

// Every line "-10" (the default X interval of the curves) moved to "-3".
std::string narrowIntervals(std::string text) {
    for (std::size_t at = 0; (at = text.find("\r\n-10\r\n", at)) != std::string::npos;) {
        text.replace(at + 2, 3, "-3");
    }
    return text;
}

class RenderMatchesTovra : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(RenderMatchesTovra, SamePicture) {
    ScopedTempDir dir;
    const DocumentCase& c = GetParam();
    const std::string text = c.edit(sourceExample(c.example));
    ASSERT_FALSE(text.empty());
    dir.writeFile("doc.tov", text);
    const ToolRun run = runTool("doc.tov out.png");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.err, "");
    const Surface shown = tovraChart("doc");
    int lit = 0;
    for (const std::uint8_t p : shown.pixels) lit += p != 0;
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(pictureDifference(readPng("out.png"), shown), "");
}

INSTANTIATE_TEST_SUITE_P(Documents, RenderMatchesTovra,
                         ::testing::Values(DocumentCase{"default.tov", unchanged, 0},
                                           DocumentCase{"krivky.tov", unchanged, 0},
                                           DocumentCase{"mereni.tov", unchanged, 0},
                                           DocumentCase{"default.tov", narrowIntervals, 0},
                                           DocumentCase{"default.tov", faultyFormula, 3}));

TEST(RenderTool, BadLinesPrintTheReportAndEndWithTwo) {
    ScopedTempDir dir;
    std::string text = sourceExample("default.tov");
    text.replace(0, text.find("\r\n"), "abc");  // line 1 expects a number
    dir.writeFile("bad.tov", text);
    const ToolRun run = runTool("bad.tov out.png");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("Spatna polozka v souboru TOV na 1. radku"), std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists("out.png"));
}

TEST(RenderTool, UsageAndUnreadableFiles) {
    ScopedTempDir dir;
    ToolRun run = runTool("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err, "");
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
    EXPECT_NE(run.out.find("tovra-render DOCUMENT.tov OUTPUT.png"), std::string::npos);
}

}  // namespace
