// A document built through the layout page, the curve page and their editors, saved,
// and the saved lines compared with what those keys must give.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backends/script/script_backend.h"
#include "support/key_script.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

const std::string zeroData = " 0.00000000000000E+0000";

// The 469 lines of a freshly reset document, line 1 first, as the document format lays
// them out.
std::vector<std::string> defaultLines() {
    std::vector<std::string> l;
    auto add = [&](const std::string& s, int times = 1) {
        for (int i = 0; i < times; ++i) l.push_back(s);
    };
    for (const char* s : {"15", "14", "8", "7", "0", "240", "320"}) add(s);
    for (const char* s : {"TRUE", "FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}) add(s);
    add("24", 4);
    add("1", 4);
    add("TRUE", 2);
    add("0");
    add("");
    add("TRUE");
    add("", 4);
    add("1", 4);
    add("FALSE");      // 36 plotAsPoints
    add("FALSE", 10);  // startAtOrigin
    add("1", 10);      // markerKind
    add("2", 10);      // markerSize
    add("TRUE", 10);   // fillMarker
    add("0", 10);      // lineStyle
    add("FALSE", 10);  // thickLine
    add("50");
    add("TRUE");
    add("-10", 10);
    add("10", 10);
    add("-10", 10);
    add("10", 10);
    for (int i = 1; i <= 10; ++i) add(std::to_string(i));  // lineColour
    add("1");                                              // curveCount
    add("x", 10);
    add("1", 10);
    add(zeroData, 200);
    add("FALSE", 10);
    add("10", 10);
    add("10", 10);
    for (int i = 1; i <= 10; ++i) {
        add("0");
        add(std::to_string(i));
        add("0");
        add(std::to_string(i));
        add("0");
        add("0");
    }
    add(zeroData, 10);
    return l;
}

std::vector<std::string> savedLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// From the start page: "Novy", then "Data" on the document page, into the layout page.
const std::string toLayoutPage = "x" + enter + repeat(right, 3) + enter;

TEST(EntryDocumentTest, PagesAndEditorsBuildTheSavedDocument) {
    ScopedTempDir dir;
    const std::string layout = right + "*" +                              // Sirka X+ 24 -> 54
                               right + "+" +                              // Sirka X- 24 -> 25
                               repeat(right, 3) + "++" +                  // Hodnoty X+ 1 -> 3
                               down + enter +                             // Nadpis: alignment 1
                               right + enter + "Graf 1" + enter +         // Nazev grafu
                               right + right + enter + "x [s]" + enter +  // Legenda +X
                               down + left + left + "+" +  // Dilky Xk 1 -> 2 (bound 27)
                               end + enter;                // DATA
    const std::string table = enter + "1" + enter + right + enter + "2.5" + enter +  // point 1
                              down + left + enter + "2" + enter + right + enter + "-1" + enter +
                              down + left + enter + "3" + enter + right + enter + "2E-2" + enter +
                              "<" + escape;  // three points in use
    const std::string curves =
        repeat(down, 2) + repeat(right, 5) + enter +  // Max grafu: 2 curves
        right + right + enter + "SIN(x)" + enter +    // Funkce of curve 1: "I", "N" refused
        right + enter + table +                       // Tabulka
        right + enter +                               // Vstup dat: table
        right + enter + enter + repeat(down, 5) + enter + ".1" + enter + escape +  // Odecitani
        repeat(left, 6) + enter +                          // Aktualni: curve 2
        left + left + enter +                              // Barva cary 2 -> 3
        up + repeat(right, 3) + "]" +                      // Interval X+ 10 -> 110
        down + right + right + enter + "COS(x)" + enter +  // Funkce of curve 2
        home + enter;                                      // back to the layout page
    const std::string save = enter +                       // layout page: back to the document page
                             right + enter + "doc1" + enter + "x" +  // Ulozit
                             home + enter +                          // back to the start page
                             end + enter;                            // Konec
    const ScriptedRun run = runScripted(toLayoutPage + layout + curves + save);
    ASSERT_FALSE(run.scriptEnded);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));

    std::vector<std::string> expected = defaultLines();
    ASSERT_EQ(expected.size(), 469u);
    auto line = [&](int n) -> std::string& { return expected[static_cast<std::size_t>(n - 1)]; };
    line(15) = "54";
    line(16) = "25";
    line(19) = "3";
    line(25) = "1";
    line(26) = "Graf 1";
    line(28) = "x [s]";
    line(32) = "2";
    line(109 + 1) = "110";  // intervalXPlus of curve 2
    line(139 + 1) = "3";    // lineColour of curve 2
    line(149) = "2";
    line(150) = "S(x)";
    line(151) = "COS(x)";
    line(170) = " 1.00000000000000E+0000";
    line(171) = " 2.00000000000000E+0000";
    line(172) = " 3.00000000000000E+0000";
    line(180) = " 2.50000000000000E+0000";
    line(181) = "-1.00000000000000E+0000";
    line(182) = " 1.99999995529652E-0002";
    line(370) = "TRUE";  // tableInput of curve 1
    line(390) = "3";     // pointCount of curve 1
    line(400) = "1";     // readingOn of curve 1
    // The last reading group ends with the lowest byte of curve 1's readingX: the float
    // nearest 0.1 is 0x3DCCCCCD.
    line(459) = "205";
    line(460) = " 1.00000001490116E-0001";

    const std::vector<std::string> saved = savedLines(dir.path() / "doc1.tov");
    ASSERT_EQ(saved.size(), expected.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(saved[i], expected[i]) << "line " << i + 1;
}

// Leaving the editors by each of their ways leaves no scratch file behind.
TEST(EntryDocumentTest, NoScratchFileAfterTheEditors) {
    ScopedTempDir dir;
    const std::string toCurvePage = toLayoutPage + end + enter;
    const std::string keys = toCurvePage + repeat(down, 3) + right + right + enter +  // Tabulka
                             enter + "7" + enter + end + enter +                      // confirm row
                             right + right + enter + repeat(down, 5) + enter + escape +
                             escape;  // Odecitani
    const ScriptedRun run = runScripted(keys);
    EXPECT_TRUE(run.scriptEnded);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));
}

}  // namespace
