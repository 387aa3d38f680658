// tovra-render's SVG and PDF drawn back as pixels by other programs (rsvg-convert,
// pdftoppm) at 640 x 480 against its PNG of the same document, in the screen's colours
// and in the paper colours. Smoothing blurs every edge a little, so the pictures are
// compared by where they are lit, a pixel being lit when it is not the background:
// every lit pixel of the PNG must have a lit pixel of the drawn-back picture at most one
// pixel away (its own or one of its eight neighbours), and the other way round.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/script/script_backend.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/palettes.h"
#include "platform/graphics/surface.h"
#include "shell/chart_picture.h"
#include "support/headless_screen.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

std::string renderTool() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
            "tovra-render")
        .string();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string example(const std::string& name) {
    return readFile(std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples" /
                    name);
}

int run(const std::string& command) {
    const int status = std::system((command + " >run.out 2>run.err").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines of a document replaced by number (1-based), the line ends kept.
std::string withLines(std::string text, const std::map<int, std::string>& lines) {
    std::size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        const std::size_t end = text.find("\r\n", at);
        if (const auto it = lines.find(line); it != lines.end()) {
            text.replace(at, end - at, it->second);
            at += it->second.size() + 2;
        } else {
            at = end + 2;
        }
    }
    return text;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<png_byte> rgb;
    const png_byte* at(int x, int y) const {
        return rgb.data() + static_cast<std::size_t>((y * width + x) * 3);
    }
};

Picture readPng(const std::string& path) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        picture.rgb.clear();
        return picture;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

// Lit: the exact PNG wherever it is not the background colour; the drawn-back picture
// where some channel is at least a quarter of the way from the background, which
// every pixel that a stroke or a square covers in good part reaches.
std::vector<bool> litPixels(const Picture& p, const Rgb& background, bool exact) {
    std::vector<bool> lit(static_cast<std::size_t>(screenWidth * screenHeight));
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const png_byte* c = p.at(x, y);
            const int d = std::max({std::abs(c[0] - background.r), std::abs(c[1] - background.g),
                                    std::abs(c[2] - background.b)});
            lit[static_cast<std::size_t>(y * screenWidth + x)] = exact ? d != 0 : d >= 64;
        }
    }
    return lit;
}

// The pixels of `from` that are lit with no lit pixel of `to` within one pixel; the
// first few are named.
std::string unmatched(const std::vector<bool>& from, const std::vector<bool>& to,
                      const char* what) {
    int count = 0;
    std::string named;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (!from[static_cast<std::size_t>(y * screenWidth + x)]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && nx < screenWidth && ny >= 0 && ny < screenHeight &&
                           to[static_cast<std::size_t>(ny * screenWidth + nx)];
                }
            if (near) continue;
            if (++count <= 5) named += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    if (count == 0) return "";
    return std::to_string(count) + " lit pixels of the " + what + " with nothing lit near:" + named;
}

struct VectorCase {
    const char* name;
    const char* example;
    std::map<int, std::string> lines;
};

const VectorCase vectorCases[] = {
    {"Default", "default.tov", {}},
    {"ThreeCurves", "krivky.tov", {}},
    {"Measured", "mereni.tov", {}},
    // Every line style, thick lines, square and round markers filled and not, a blue
    // background, and curves drawn first so that the axes take the last curve's style.
    {"Styles",
     "krivky.tov",
     {{5, "1"},
      {48, "2"},
      {49, "1"},
      {58, "4"},
      {59, "6"},
      {68, "FALSE"},
      {77, "1"},
      {78, "2"},
      {79, "3"},
      {88, "TRUE"},
      {89, "TRUE"},
      {98, "FALSE"}}},
    // The message of a faulty formula over the document page's icons.
    {"FaultyFormula", "default.tov", {{150, "x**2"}}},
};

void PrintTo(const VectorCase& c, std::ostream* out) { *out << c.name; }

class VectorPictures : public ::testing::TestWithParam<VectorCase> {};

TEST_P(VectorPictures, DrawnBackTheyLightThePixelsOfThePng) {
    ScopedTempDir dir;
    const VectorCase& c = GetParam();
    dir.writeFile("doc.tov", withLines(example(c.example), c.lines));
    const std::string tool = renderTool();
    for (const bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        const std::string colours = paper ? " --paper" : "";
        const int code = run(tool + colours + " doc.tov doc.png");
        ASSERT_TRUE(code == 0 || code == 3) << readFile("run.err");
        ASSERT_EQ(run(tool + colours + " doc.tov doc.svg"), code) << readFile("run.err");
        ASSERT_EQ(run(tool + colours + " doc.tov doc.pdf"), code) << readFile("run.err");
        ASSERT_EQ(run("rsvg-convert -w 640 -h 480 -o svg.png doc.svg"), 0) << readFile("run.err");
        ASSERT_EQ(run("pdftoppm -png -scale-to-x 640 -scale-to-y 480 -singlefile doc.pdf pdf"), 0)
            << readFile("run.err");
        const Picture png = readPng("doc.png");
        ASSERT_EQ(png.width, screenWidth);
        // The background is what the picture shows where the chart leaves index 0: the
        // top left corner, which no chart of these documents draws on.
        const Rgb background{png.at(0, 0)[0], png.at(0, 0)[1], png.at(0, 0)[2]};
        if (paper) {
            EXPECT_EQ(background.r + background.g + background.b, 3 * 255);
        }
        const std::vector<bool> want = litPixels(png, background, true);
        for (const char* drawn : {"svg.png", "pdf.png"}) {
            SCOPED_TRACE(drawn);
            const Picture back = readPng(drawn);
            ASSERT_EQ(back.width, screenWidth);
            ASSERT_EQ(back.height, screenHeight);
            const std::vector<bool> got = litPixels(back, background, false);
            EXPECT_EQ(unmatched(want, got, "PNG"), "");
            EXPECT_EQ(unmatched(got, want, "picture drawn back"), "");
        }
    }
}

// The vector pictures come from the record of the chart's drawing calls: tovra's own run
// to the chart, recorded, must give the chart's screen again when the calls are made
// once more on a blank screen.
TEST_P(VectorPictures, TheRecordMakesTheChartAgain) {
    ScopedTempDir dir;
    const VectorCase& c = GetParam();
    dir.writeFile("doc.tov", withLines(example(c.example), c.lines));
    // Title key, Right to "Otevrit", Enter, the name, Enter; Right five times to
    // "Vytvorit" and Enter.
    const std::string right{'\0', 'M'};
    std::string keys = "x" + right + "\r" + "doc\r";
    for (int i = 0; i < 5; ++i) keys += right;
    keys += "\r";
    DrawingRecord record;
    startDrawingRecord(record);
    const ScriptedRun chart = runScripted(keys);
    stopDrawingRecord();
    ASSERT_TRUE(chart.scriptEnded);
    ASSERT_FALSE(record.overflowed);

    ScriptBackend blank("");
    ASSERT_TRUE(openHeadlessScreen(blank));
    replayDrawingRecord(record);
    const Surface replayed = screenSurface();
    closeHeadlessScreen();
    int lit = 0;
    for (const std::uint8_t p : replayed.pixels) lit += p != 0;
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(replayed.pixels, chart.snapshots.back().pixels);
}

// The page's picture of the open document: drawn aside on the document page, it is the
// SVG that tovra-render writes, and the screen stays the page's. On the start page there
// is no document to draw.
TEST_P(VectorPictures, TheOpenDocumentsChartIsTheRenderedOne) {
    ScopedTempDir dir;
    const VectorCase& c = GetParam();
    dir.writeFile("doc.tov", withLines(example(c.example), c.lines));
    const int code = run(renderTool() + " doc.tov doc.svg");
    ASSERT_TRUE(code == 0 || code == 3) << readFile("run.err");
    ASSERT_EQ(run(renderTool() + " --paper doc.tov paper.svg"), code);
    // Opened, with "Vytvorit" highlighted but not chosen: the script ends on the page.
    const std::string right{'\0', 'M'};
    std::string keys = "x" + right + "\r" + "doc\r";
    for (int i = 0; i < 5; ++i) keys += right;
    const ScriptedRun onPage = runScripted(keys);
    ASSERT_TRUE(onPage.scriptEnded);
    const Surface before = screenSurface();
    EXPECT_EQ(openChartSvg(PictureColours::Screen), code == 3 ? "" : readFile("doc.svg"));
    EXPECT_EQ(openChartSvg(PictureColours::Paper), code == 3 ? "" : readFile("paper.svg"));
    EXPECT_EQ(screenSurface().pixels, before.pixels);
    EXPECT_EQ(screenSurface().background, before.background);

    ASSERT_TRUE(runScripted("x").scriptEnded);
    EXPECT_EQ(openChartSvg(PictureColours::Screen), "");
}

INSTANTIATE_TEST_SUITE_P(Documents, VectorPictures, ::testing::ValuesIn(vectorCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The paper PNG has the screen PNG's pixels: white exactly where the screen shows the
// background, and each other screen colour always the same paper colour.
TEST(PaperColours, SamePixelsOtherPalette) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", example("krivky.tov"));
    ASSERT_EQ(run(renderTool() + " doc.tov screen.png"), 0);
    ASSERT_EQ(run(renderTool() + " --paper doc.tov paper.png"), 0);
    const Picture screen = readPng("screen.png"), paper = readPng("paper.png");
    ASSERT_EQ(screen.width, screenWidth);
    ASSERT_EQ(paper.width, screenWidth);
    const Rgb black = vgaPalette[0];
    std::map<int, int> paperOf;
    const auto key = [](const png_byte* c) { return c[0] << 16 | c[1] << 8 | c[2]; };
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const png_byte* s = screen.at(x, y);
            const png_byte* p = paper.at(x, y);
            const bool background = s[0] == black.r && s[1] == black.g && s[2] == black.b;
            ASSERT_EQ(background, key(p) == 0xFFFFFF) << x << ", " << y;
            const auto [it, fresh] = paperOf.emplace(key(s), key(p));
            ASSERT_EQ(it->second, key(p)) << x << ", " << y;
        }
    }
    // The chart's white (its axes) is black on paper.
    ASSERT_TRUE(paperOf.count(0xFFFFFF));
    EXPECT_EQ(paperOf[0xFFFFFF], 0x000000);
}

// The document's physical size: the SVG's width and height, the PDF's page (in points,
// 72 to the inch), and the PNG's pixels per metre (96 per inch times the scale).
TEST(PictureSize, FollowsSizeAndScale) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", example("default.tov"));
    ASSERT_EQ(run(renderTool() + " doc.tov a.svg"), 0);
    EXPECT_NE(readFile("a.svg").find("width=\"160mm\" height=\"120mm\""), std::string::npos);
    ASSERT_EQ(run(renderTool() + " --size 210x148.5 doc.tov b.svg"), 0) << readFile("run.err");
    EXPECT_NE(readFile("b.svg").find("width=\"210mm\" height=\"148.5mm\""), std::string::npos);
    ASSERT_EQ(run(renderTool() + " --size 210x148.5 doc.tov b.pdf"), 0);
    ASSERT_EQ(run("pdfinfo b.pdf"), 0);
    // 210 mm = 595.28 pt, 148.5 mm = 420.94 pt.
    EXPECT_NE(readFile("run.out").find("595.276 x 420.945 pts"), std::string::npos)
        << readFile("run.out");
    for (const int scale : {1, 3}) {
        const std::string name = "s" + std::to_string(scale) + ".png";
        ASSERT_EQ(run(renderTool() + " --scale " + std::to_string(scale) + " doc.tov " + name), 0);
        FILE* file = std::fopen(name.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_read_info(png, info);
        png_uint_32 xPerMetre = 0, yPerMetre = 0;
        int unit = -1;
        ASSERT_NE(png_get_pHYs(png, info, &xPerMetre, &yPerMetre, &unit), 0u);
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        EXPECT_EQ(unit, PNG_RESOLUTION_METER);
        const double inches = 0.0254;
        EXPECT_NEAR(xPerMetre, 96 * scale / inches, 0.5);
        EXPECT_EQ(xPerMetre, yPerMetre);
    }
}

// A curve of many short segments is one path, not a path per segment: the default
// document's sine has over nine hundred.
TEST(VectorPicture, CurveSegmentsAreJoined) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", example("default.tov"));
    ASSERT_EQ(run(renderTool() + " doc.tov doc.svg"), 0);
    const std::string svg = readFile("doc.svg");
    int paths = 0;
    for (std::size_t at = 0; (at = svg.find("<path", at)) != std::string::npos; ++at) ++paths;
    EXPECT_GT(paths, 0);
    EXPECT_LT(paths, 100);
}

struct UsageCase {
    const char* arguments;
    const char* message;
};

TEST(VectorPicture, OptionsThatDoNotFitTheFormatAreRefused) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", example("default.tov"));
    const UsageCase cases[] = {
        {"--scale 2 doc.tov out.svg", "--scale is for a PNG"},
        {"--size 100x80 doc.tov out.png", "--size is for an SVG or a PDF"},
        {"--size 100 doc.tov out.pdf", "--size takes WIDTHxHEIGHT"},
        {"--size 5x80 doc.tov out.pdf", "--size takes WIDTHxHEIGHT"},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run(renderTool() + " " + c.arguments), 1);
        EXPECT_NE(readFile("run.err").find(c.message), std::string::npos) << readFile("run.err");
        EXPECT_FALSE(std::filesystem::exists("out.svg") || std::filesystem::exists("out.png") ||
                     std::filesystem::exists("out.pdf"));
    }
}

TEST(VectorPicture, UnwritableFileIsReported) {
    ScopedTempDir dir;
    dir.writeFile("doc.tov", example("default.tov"));
    for (const char* name : {"no-such-dir/out.svg", "no-such-dir/out.pdf"}) {
        EXPECT_EQ(run(renderTool() + " doc.tov " + name), 1);
        EXPECT_NE(readFile("run.err").find("No such file or directory"), std::string::npos)
            << readFile("run.err");
    }
}

}  // namespace
