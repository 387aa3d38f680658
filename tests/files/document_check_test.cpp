#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/program_files.h"
#include "document_listing.h"
#include "files/document_format.h"
#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/halt.h"
#include "support/headless_screen.h"
#include "support/temp_dir.h"

namespace {

void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

// A checked file in graphics mode on a script back end, the console fresh.
class DocumentCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessScreen(backend));
        resetConsole();
        setConsoleEcho(false);
        zeroDocument();
    }
    void TearDown() override {
        closeFile(documentFile);
        ioResult();
        setActiveBackend(nullptr);
        zeroDocument();
    }

    // The exit code if the check ended the program, nothing if it returned.
    std::optional<int> check(const std::string& bytes) {
        writeBytes("check.tov", bytes);
        assignFile(documentFile, "check.tov");
        resetFile(documentFile);
        EXPECT_EQ(ioResult(), 0);
        try {
            checkDocumentFile();
        } catch (const ProgramHalt& halt) {
            return halt.exitCode;
        }
        return std::nullopt;
    }

    void load(const std::string& bytes) {
        writeBytes("load.tov", bytes);
        assignFile(documentFile, "load.tov");
        resetFile(documentFile);
        ASSERT_EQ(ioResult(), 0);
        loadDocumentLines();
        closeFile(documentFile);
    }

    static std::string reportRow(int n, const std::string& shown, const std::string& word) {
        std::string row = "Spatna polozka v souboru TOV na " + std::to_string(n) + ". radku ";
        row.resize(43, ' ');
        row += "(" + shown + ")";
        row.resize(54, ' ');
        return row + "Ocekavalo se: \"" + word + "\"";
    }

    ScopedTempDir dir;
    ScriptBackend backend{""};
    std::vector<std::string> lines = defaultDocumentListing();
};

TEST_F(DocumentCheck, GoodFileReturnsAndLeavesGraphicsOn) {
    EXPECT_EQ(check(joinedWithLineEnds(lines)), std::nullopt);
    EXPECT_TRUE(backend.screenOpen());
    EXPECT_EQ(consoleModel().rowText(1), "");
    EXPECT_EQ(consoleModel().rowText(2), "");
}

TEST_F(DocumentCheck, EmptyLine470AndAnythingAfterItAreGood) {
    lines.push_back("");
    lines.push_back("not checked: line 471");
    lines.push_back("TRUE");
    EXPECT_EQ(check(joinedWithLineEnds(lines)), std::nullopt);
}

TEST_F(DocumentCheck, EmptyFilePassesAndLoadsAsZeros) {
    EXPECT_EQ(check(""), std::nullopt);
    fillRichDocument();
    document.currentCurve = 1;
    load("");
    DocumentState zero{};
    zero.currentCurve = 1;
    EXPECT_TRUE(document == zero);
}

TEST_F(DocumentCheck, ThreeBadLinesAreReportedInFileOrderThenExitTwo) {
    lines[0] = "abc";                          // Cislo
    lines[7] = "true";                         // Logika
    lines[199] = " 1.5e+0001 is a long line";  // Data, shown cut to 8 characters
    const auto code = check(joinedWithLineEnds(lines));
    ASSERT_EQ(code, 2);
    EXPECT_FALSE(backend.screenOpen());
    const ConsoleModel& console = consoleModel();
    EXPECT_EQ(console.rowText(1), "");
    EXPECT_EQ(console.rowText(2), reportRow(1, "abc", "Cislo"));
    EXPECT_EQ(console.rowText(3), reportRow(8, "true", "Logika"));
    EXPECT_EQ(console.rowText(4), reportRow(200, " 1.5e+00", "Data"));
    EXPECT_EQ(console.rowText(5), "");
    EXPECT_EQ(console.row, 5);
    EXPECT_EQ(console.column, 1);

    // The colours of one report line, column by column (1-based).
    const auto& row = console.cells[3];  // row 4: the report of line 200
    const auto colourAt = [&](int column) {
        return row[static_cast<std::size_t>(column - 1)].colour;
    };
    EXPECT_EQ(colourAt(1), 12);
    EXPECT_EQ(colourAt(43), 12);  // the blank after "radku"
    EXPECT_EQ(colourAt(44), 4);   // "("
    EXPECT_EQ(colourAt(45), 8);   // the first character of the line
    EXPECT_EQ(colourAt(52), 8);   // its eighth
    EXPECT_EQ(colourAt(53), 4);   // ")"
    EXPECT_EQ(colourAt(55), 6);   // "Ocekavalo se: "
    EXPECT_EQ(colourAt(69), 6);   // the opening quote
    EXPECT_EQ(colourAt(70), 15);  // "Data"
    EXPECT_EQ(colourAt(73), 15);
    EXPECT_EQ(colourAt(74), 6);  // the closing quote
    EXPECT_EQ(console.colour, 7);
    EXPECT_EQ(console.background, 0);
}

// More reports than the text screen has rows: the screen scrolls, and every report on
// the bottom row still has its parts in columns 44 and 55 of that row.
TEST_F(DocumentCheck, ReportsBeyondTheBottomRowScrollTheScreen) {
    std::vector<int> bad;  // the first 30 "Cislo" lines
    for (int n = 1; n <= documentLines && bad.size() < 30; ++n)
        if (lineSchema[static_cast<std::size_t>(n - 1)] == LineType::Cislo) bad.push_back(n);
    for (const int n : bad) lines[static_cast<std::size_t>(n - 1)] = "x";
    ASSERT_EQ(check(joinedWithLineEnds(lines)), 2);
    // The empty line and 30 reports fill 31 rows: the first 7 scrolled away, the last
    // report on row 24, and the cursor on the empty bottom row after it.
    const ConsoleModel& console = consoleModel();
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(console.rowText(row),
                  reportRow(bad[static_cast<std::size_t>(row + 5)], "x", "Cislo"))
            << "row " << row;
    EXPECT_EQ(console.rowText(25), "");
    EXPECT_EQ(console.row, 25);
    const auto& last = console.cells[23];
    EXPECT_EQ(last[43].colour, 4);  // "(" in column 44
    EXPECT_EQ(last[44].colour, 8);  // the line's text
    EXPECT_EQ(last[54].colour, 6);  // "Ocekavalo se: " from column 55
}

TEST_F(DocumentCheck, NonEmptyLine470ExpectsKonec) {
    lines.push_back("x");
    ASSERT_EQ(check(joinedWithLineEnds(lines)), 2);
    EXPECT_EQ(consoleModel().rowText(2), reportRow(470, "x", "Konec"));
    EXPECT_EQ(consoleModel().rowText(3), "");
}

TEST_F(DocumentCheck, LinesEndAtCarriageReturnAndCtrlZ) {
    // A lone LF is part of the line, so line 1 "15\n14" is a bad Cislo.
    std::string bytes = joinedWithLineEnds(lines);
    EXPECT_EQ(check("15\n14\r\n"), 2);
    EXPECT_EQ(consoleModel().rowText(2), reportRow(1, "15\n14", "Cislo"));
    // After Ctrl-Z nothing is read: a bad line there is never seen.
    resetConsole();
    EXPECT_EQ(check(bytes + "\x1a" + "rubbish\r\n"), std::nullopt);
}

TEST_F(DocumentCheck, ShortFileLoadsWhatItHoldsAndZerosForTheRest) {
    load("3\r\n-5\r\n12\r\n");
    EXPECT_EQ(document.axisColour, 3);
    EXPECT_EQ(document.titleColour, 251);
    EXPECT_EQ(document.numberColour, 12);
    EXPECT_EQ(document.labelColour, 0);
    EXPECT_EQ(document.curveCount, 0);
    EXPECT_EQ(document.curves[1].formula.str(), "");
}

TEST_F(DocumentCheck, WrittenFileReadsBackByteForByte) {
    fillRichDocument();
    const DocumentState rich = document;
    assignFile(documentFile, "rich.tov");
    rewriteFile(documentFile);
    ASSERT_EQ(writeDocumentLines(), 0);
    closeFile(documentFile);
    ASSERT_EQ(ioResult(), 0);
    std::ifstream in("rich.tov", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    EXPECT_EQ(check(bytes), std::nullopt);
    zeroDocument();
    document.currentCurve = rich.currentCurve;
    load(bytes);
    EXPECT_TRUE(document == rich);

    assignFile(documentFile, "again.tov");
    rewriteFile(documentFile);
    ASSERT_EQ(writeDocumentLines(), 0);
    closeFile(documentFile);
    std::ifstream again("again.tov", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()),
              bytes);
}

TEST_F(DocumentCheck, ReadFailureAfterTheCheckEndsWithTheIoError) {
    // A handle that is not open fails every read with 103.
    documentFile = {};
    assignFile(documentFile, "gone.tov");
    try {
        loadDocumentLines();
        FAIL() << "the loading pass went on after a failed read";
    } catch (const ProgramHalt& halt) {
        EXPECT_EQ(halt.exitCode, 103);
    }
}

}  // namespace
