// F1 on a page: the record found in the help file and the window drawn from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/menu_state.h"
#include "platform/graphics/font.h"
#include "support/case_name.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

std::string times(int n, const std::string& key) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key;
    return keys;
}

std::string dosLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (auto line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Keys to F1 on the start page's first icon, and the key that closes the window. The
// window is on screen at the fourth key read (title, 0, ';', the closing key).
const std::string helpOnNovy = "x" + f1 + "x";
constexpr std::size_t windowShot = 3;

int count(const Surface& s, int colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += s.at(x, y) == colour;
    return n;
}

// The window's first band fills row 162 from border to border; no page does that.
bool hasWindow(const Surface& s) { return count(s, 6, 41, 162, 599, 162) == 559; }

// Whether size-1 text with its top left corner at (left, top) lights (x, y).
bool lit(std::string_view text, int left, int top, int x, int y) {
    if (y < top || y >= top + glyphSize || x < left) return false;
    const auto index = static_cast<std::size_t>((x - left) / glyphSize);
    if (index >= text.size()) return false;
    const auto bits =
        fontGlyphs[static_cast<unsigned char>(text[index])][static_cast<std::size_t>(y - top)];
    return ((bits >> (7 - (x - left) % glyphSize)) & 1) != 0;
}

struct RecordCase {
    const char* name;
    std::string keys;  // ends with the key that closes a window, if one opens
    std::string file;
    bool window;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class HelpRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(HelpRecordTest, FindsTheRecordByItsWholeKeyLine) {
    const RecordCase& c = GetParam();
    ScopedTempDir dir;
    dir.writeFile("tovra.hlp", c.file);
    const ScriptedRun run = runScripted(c.keys);
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_GE(run.snapshots.size(), 2u);
    const Surface& shot = run.snapshots[run.snapshots.size() - 2];
    EXPECT_EQ(hasWindow(shot), c.window);
    EXPECT_EQ(shot.at(300, 160) == 15, c.window);
    // Whatever happened, the page is painted again afterwards without the window.
    EXPECT_FALSE(hasWindow(run.snapshots.back()));
}

const std::string layoutTitleHelp = "x\r" + times(3, right) + "\r" + times(12, right) + f1 + "x";

INSTANTIATE_TEST_SUITE_P(
    Files, HelpRecordTest,
    ::testing::Values(
        RecordCase{"Match", helpOnNovy, dosLines({"[0,0]", "Novy"}), true},
        RecordCase{"TrailingBlankDoesNotMatch", helpOnNovy, dosLines({"[0,0] ", "Novy"}), false},
        RecordCase{"LeadingBlankDoesNotMatch", helpOnNovy, dosLines({" [0,0]", "Novy"}), false},
        RecordCase{"OtherSlotOnly", helpOnNovy, dosLines({"[0,1]", "Otevrit"}), false},
        RecordCase{"EmptyFirstLineShowsNothing", helpOnNovy, dosLines({"[0,0]", "", "Novy"}),
                   false},
        RecordCase{"KeyIsTheLastLine", helpOnNovy, "[0,0]", false},
        RecordCase{"LineFeedsAloneMakeOneLine", helpOnNovy, "[0,0]\nNovy\n", false},
        RecordCase{"LaterRecordFound", helpOnNovy,
                   dosLines({"uvod", "[0,1]", "jiny", "", "[0,0]", "Novy"}), true},
        RecordCase{"TypedSemicolonIsF1", "x;x", dosLines({"[0,0]", "Novy"}), true},
        RecordCase{"LayoutTitleKey", layoutTitleHelp,
                   dosLines({"[4,1]", "ne", "", "[4,12]", "Nazev"}), true},
        RecordCase{"LayoutTitleKeyWithBlank", layoutTitleHelp, dosLines({"[4,12] ", "Nazev"}),
                   false},
        RecordCase{"EmptyFile", helpOnNovy, "", false}),
    CaseName());

ScriptedRun helpWindow(const std::string& file) {
    ScopedTempDir dir;
    dir.writeFile("tovra.hlp", file);
    return runScripted(helpOnNovy);
}

TEST(HelpWindowTest, ThreeLinesCloseAtRow202) {
    const ScriptedRun run = helpWindow(dosLines({"[0,0]", "jedna", "dva", "tri", "", "ctyri"}));
    ASSERT_GT(run.snapshots.size(), windowShot);
    const Surface& s = run.snapshots[windowShot];
    for (int x = 40; x <= 600; x += 20) {
        EXPECT_EQ(s.at(x, 160), 15) << x;
        EXPECT_EQ(s.at(x, 202), 15) << x;
        // Between the sides the window leaves a black gap above its bottom border.
        if (x > 40 && x < 600) {
            EXPECT_EQ(s.at(x, 201), 0) << x;
        }
    }
    for (int y = 160; y <= 202; y += 6) {
        EXPECT_EQ(s.at(40, y), 15) << y;
        EXPECT_EQ(s.at(600, y), 15) << y;
        EXPECT_EQ(s.at(39, y), 0) << y;
        EXPECT_EQ(s.at(601, y), 0) << y;
    }
    EXPECT_EQ(s.at(300, 203), 0);
    EXPECT_EQ(s.at(590, 198), 6);
    // Three rows of text, none for the line after the empty one.
    EXPECT_GT(count(s, 15, 48, 168, 100, 175), 0);
    EXPECT_GT(count(s, 15, 48, 177, 100, 184), 0);
    EXPECT_GT(count(s, 15, 48, 186, 100, 193), 0);
}

// The first text line of the window: the text with its left edge at 48, centred on
// row 172, in its colour over its shadow one pixel down and right; the rest of the band
// is brown.
void expectFirstLineShows(const Surface& s, const std::string& text, int colour, int shadow) {
    int mismatches = 0;
    for (int y = 165; y <= 180; ++y)
        for (int x = 41; x <= 599; ++x) {
            int expected = 6;
            if (lit(text, 49, 169, x, y)) expected = shadow;
            if (lit(text, 48, 168, x, y)) expected = colour;
            if (s.at(x, y) != expected && mismatches++ < 5)
                ADD_FAILURE() << "(" << x << ", " << y << "): " << int(s.at(x, y)) << " not "
                              << expected;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST(HelpWindowTest, ColourMarkDrawsLightRedOverRed) {
    const ScriptedRun run = helpWindow(dosLines({"[0,0]", "Osy#4"}));
    ASSERT_GT(run.snapshots.size(), windowShot);
    const Surface& s = run.snapshots[windowShot];
    // "#4" is not drawn.
    expectFirstLineShows(s, "Osy", 12, 4);
}

TEST(HelpWindowTest, UnknownMarkIsTextInWhite) {
    const ScriptedRun run = helpWindow(dosLines({"[0,0]", "A#x"}));
    ASSERT_GT(run.snapshots.size(), windowShot);
    const Surface& s = run.snapshots[windowShot];
    expectFirstLineShows(s, "A#x", 15, 0);
}

TEST(HelpWindowTest, OnlyTheFirstOfTwoEqualRecords) {
    const ScriptedRun run =
        helpWindow(dosLines({"[0,0]", "prvni", "", "[0,0]", "druhy", "2", "3"}));
    ASSERT_GT(run.snapshots.size(), windowShot);
    const Surface& s = run.snapshots[windowShot];
    EXPECT_EQ(s.at(300, 184), 15);  // one line: 172 + 12
    EXPECT_EQ(s.at(40, 184), 15);
    EXPECT_EQ(count(s, 15, 41, 185, 599, 215), 0);
    EXPECT_EQ(count(s, 6, 41, 185, 599, 215), 0);
}

TEST(HelpWindowTest, LongLinesAreCutAtTheWindowAndLongRecordsAtTheScreen) {
    std::string file = "[0,0]\r\n" + std::string(100000, 'W') + "\r\n";
    for (int i = 2; i <= 40; ++i) file += "radek " + std::to_string(i) + "\r\n";
    const ScriptedRun run = helpWindow(file);
    ASSERT_GT(run.snapshots.size(), windowShot);
    const Surface& s = run.snapshots[windowShot];
    // 68 characters reach x = 591, the shadow 592; then brown up to the border.
    EXPECT_GT(count(s, 15, 560, 168, 591, 175), 0);
    EXPECT_EQ(count(s, 6, 593, 165, 599, 180), 7 * 16);
    // 33 lines: the last at row 172 + 32 * 9 = 460, the bottom border at 472.
    EXPECT_EQ(s.at(300, 472), 15);
    EXPECT_EQ(s.at(40, 472), 15);
    EXPECT_EQ(s.at(300, 473), 0);
    EXPECT_GT(count(s, 15, 48, 456, 120, 463), 0);
}

TEST(HelpWindowTest, NoFileOrADirectoryShowsNothing) {
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "directory" : "no file");
        ScopedTempDir dir;
        if (directory) std::filesystem::create_directory(dir.path() / "tovra.hlp");
        const ScriptedRun run = runScripted(helpOnNovy);
        ASSERT_TRUE(run.scriptEnded);
        ASSERT_EQ(run.snapshots.size(), 5u);
        for (const Surface& s : run.snapshots) EXPECT_FALSE(hasWindow(s));
        EXPECT_EQ(menu.selected, 0);
    }
}

TEST(HelpWindowTest, TheClosingKeyDoesNotMoveTheHighlight) {
    ScopedTempDir dir;
    dir.writeFile("tovra.hlp", dosLines({"[0,0]", "Novy"}));
    const ScriptedRun run = runScripted("x" + f1 + right);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_TRUE(hasWindow(run.snapshots[windowShot]));
    EXPECT_EQ(menu.selected, 0);
    EXPECT_FALSE(hasWindow(run.snapshots.back()));
    EXPECT_EQ(run.snapshots.back().at(32, 60), 12);
}

// The lines of a CR LF text, as the program reads them.
std::vector<std::string> dosLinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find("\r\n", start);
        if (stop == std::string::npos) stop = text.size();
        lines.push_back(text.substr(start, stop - start));
        start = stop + 2;
    }
    return lines;
}

const std::filesystem::path shippedHelp =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples" /
    "tovra.hlp";

// Every one of the 76 icons has a record, found as the program finds it (the first line
// equal to its key, then the lines up to the first empty one), that shows whole in the
// window: at most 33 lines of at most 68 characters once the colour mark is taken out,
// in plain ASCII (Czech without diacritics), with CR LF line ends, and no text left
// behind an empty line where no record can reach it.
TEST(HelpWindowTest, ShippedHelpFileHasEveryIconWithinTheWindow) {
    std::ifstream in(shippedHelp, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "LF alone at " << i;
        }
    const std::vector<std::string> lines = dosLinesOf(text);
    // An empty line ends a record; text after it that is not the next key would never be
    // shown (a break inside a record is a line of one blank).
    const auto firstKey = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.starts_with("["); });
    for (auto line = firstKey; line != lines.end(); ++line)
        if (line->empty() && line + 1 != lines.end()) {
            EXPECT_TRUE((line + 1)->starts_with("[")) << "unreachable: " << *(line + 1);
        }
    const int counts[6] = {3, 6, 9, 11, 24, 23};
    for (int page = 0; page < 6; ++page)
        for (int slot = 0; slot < counts[page]; ++slot) {
            const std::string key = "[" + std::to_string(page) + "," + std::to_string(slot) + "]";
            const auto at = std::find(lines.begin(), lines.end(), key);
            ASSERT_NE(at, lines.end()) << key;
            auto stop = std::find(at + 1, lines.end(), std::string());
            const std::vector<std::string> record(at + 1, stop);
            EXPECT_FALSE(record.empty()) << key;
            EXPECT_LE(record.size(), 33u) << key;
            for (std::string line : record) {
                for (const char c : line) EXPECT_TRUE(c >= 32 && c <= 126) << key << ": " << line;
                const auto mark = line.find('#');
                if (mark != std::string::npos && mark + 1 < line.size() && line[mark + 1] >= '0' &&
                    line[mark + 1] <= '7')
                    line.erase(mark, 2);
                EXPECT_LE(line.size(), 68u) << key << ": " << line;
            }
        }
}

// The program shows a shipped record whole: "Konec" on the start page, and "Funkce" on the
// curve page, whose window closes 12 rows below its last line.
TEST(HelpWindowTest, ShippedRecordsShowWhole) {
    ScopedTempDir dir;
    std::filesystem::copy_file(shippedHelp, dir.path() / "tovra.hlp");
    const std::vector<std::string> lines = dosLinesOf(dir.readFile("tovra.hlp"));
    const auto at = std::find(lines.begin(), lines.end(), "[5,19]");
    ASSERT_NE(at, lines.end());
    const auto rows = static_cast<int>(std::find(at + 1, lines.end(), std::string()) - at - 1);
    ASSERT_GT(rows, 1);
    const int bottom = 172 + 9 * (rows - 1) + 12;

    const ScriptedRun konec = runScripted("x" + end + f1 + "x");
    ASSERT_GT(konec.snapshots.size(), 5u);
    EXPECT_TRUE(hasWindow(konec.snapshots[5]));

    // Title, Enter on "Novy", "Data", "DATA", then slot 19 of the curve page and F1.
    const std::string toFunkce =
        "x\r" + times(3, right) + "\r" + end + "\r" + times(3, down) + times(1, right) + f1 + "x";
    const ScriptedRun funkce = runScripted(toFunkce);
    ASSERT_TRUE(funkce.scriptEnded);
    ASSERT_GE(funkce.snapshots.size(), 2u);
    const Surface& s = funkce.snapshots[funkce.snapshots.size() - 2];
    ASSERT_TRUE(hasWindow(s));
    EXPECT_EQ(s.at(300, bottom), 15);
    EXPECT_EQ(s.at(40, bottom), 15);
    EXPECT_EQ(s.at(300, bottom + 1), 0);
    EXPECT_EQ(s.at(590, bottom - 3), 6);
}

}  // namespace
