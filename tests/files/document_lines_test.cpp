/*
 * Checks the conversion between the fields of the global document and its numbered lines of text,
 * in both directions: documentLineText renders a line and storeDocumentLine parses one back. Lines
 * are counted from 1, so vectors of lines are indexed with n - 1. The first tests work on whole
 * documents, through writtenLines and storeLines, while the later ones pin single lines, number
 * overflow, cut texts and empty input. The tests share that one global, so the fixture zeroes it
 * before and after each of them.
 */
#include "files/document_lines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/document_state.h"
#include "document_listing.h"
#include "files/document_format.h"

namespace {

std::vector<std::string> writtenLines() {
    std::vector<std::string> lines;
    for (int n = 1; n <= documentLines; ++n) lines.push_back(documentLineText(n));
    return lines;
}

void storeLines(const std::vector<std::string>& lines) {
    for (int n = 1; n <= documentLines; ++n)
        storeDocumentLine(n, lines[static_cast<std::size_t>(n - 1)]);
}

class DocumentLines : public ::testing::Test {
  protected:
    void SetUp() override { zeroDocument(); }
    void TearDown() override { zeroDocument(); }
};

TEST_F(DocumentLines, FreshDefaultDocumentGivesTheDefaultListing) {
    resetDocument();
    const std::vector<std::string> expected = defaultDocumentListing();
    ASSERT_EQ(expected.size(), 469u);
    const std::vector<std::string> lines = writtenLines();
    for (int n = 1; n <= documentLines; ++n)
        EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], expected[static_cast<std::size_t>(n - 1)])
            << "line " << n;
}

TEST_F(DocumentLines, EveryWrittenLinePassesItsSchemaEntry) {
    for (bool rich : {false, true}) {
        zeroDocument();
        if (rich)
            fillRichDocument();
        else
            resetDocument();
        for (int n = 1; n <= documentLines; ++n) {
            const LineType type = lineSchema[static_cast<std::size_t>(n - 1)];
            EXPECT_TRUE(isGoodLine(type, documentLineText(n)))
                << "line " << n << " (" << lineTypeWord(type) << "): \"" << documentLineText(n)
                << '"';
        }
    }
}

TEST_F(DocumentLines, WriteReadWriteKeepsEveryStoredField) {
    fillRichDocument();
    const DocumentState rich = document;
    const std::vector<std::string> lines = writtenLines();
    zeroDocument();
    // currentCurve has no line of its own, so it would stay zeroed after loading and the
    // whole-document comparison would fail on it alone.
    document.currentCurve = rich.currentCurve;  // not stored
    storeLines(lines);
    EXPECT_TRUE(document == rich);
    for (int i = 1; i <= maxCurves; ++i) {
        const auto& got = document.curves[static_cast<std::size_t>(i)];
        const auto& want = rich.curves[static_cast<std::size_t>(i)];
        // Bit patterns are compared because == takes 0.0f and -0.0f as equal, so the lost sign of
        // a zero would not show with it.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.readingX),
                  std::bit_cast<std::uint32_t>(want.readingX))
            << i;
        for (std::size_t j = 1; j <= maxPoints; ++j) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.table.tableX[j]),
                      std::bit_cast<std::uint32_t>(want.table.tableX[j]));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.table.tableY[j]),
                      std::bit_cast<std::uint32_t>(want.table.tableY[j]));
        }
    }
    EXPECT_EQ(writtenLines(), lines);
}

// The rich document puts its odd values where the line order says they are.
TEST_F(DocumentLines, FieldsLandOnTheirLines) {
    fillRichDocument();
    document.curves[2].markerSize = 4321;
    document.curves[10].scaleRatio = -77;
    document.curves[3].table.tableY[4] = -2.5f;
    document.curves[10].table.tableX[10] = 1000.0f;
    document.curves[7].readingDirection = 2;
    document.curves[5].readingX = 0.1f;
    document.curves[9].lineColour = 13;
    document.curves[4].formula.assign("ix");
    EXPECT_EQ(documentLineText(6), "-32768");
    EXPECT_EQ(documentLineText(15), "65535");
    EXPECT_EQ(documentLineText(26), "Titulek grafu: \"uvozovky\" a 40 znaku!!!");
    EXPECT_EQ(documentLineText(58), "4321");  // 56 + 2
    EXPECT_EQ(documentLineText(97), "55000");
    EXPECT_EQ(documentLineText(99), "-100001");       // 98 + 1
    EXPECT_EQ(documentLineText(119), "-2147483648");  // 118 + 1
    EXPECT_EQ(documentLineText(129), "2147483647");   // 128 + 1
    EXPECT_EQ(documentLineText(147), "13");           // 138 + 9
    EXPECT_EQ(documentLineText(149), "10");
    EXPECT_EQ(documentLineText(153), "ix");                                // 149 + 4
    EXPECT_EQ(documentLineText(169), "-77");                               // 159 + 10
    EXPECT_EQ(documentLineText(179 + 40 + 4), "-2.50000000000000E+0000");  // y of point 4, curve 3
    EXPECT_EQ(documentLineText(169 + 180 + 10),
              " 1.00000000000000E+0003");  // x of point 10, curve 10
    EXPECT_EQ(documentLineText(380), "201");
    EXPECT_EQ(documentLineText(390), "7");
    // Six lines per curve start at 400, so the fifth line of curve i is 398 + 6 * i, which gives
    // 440 for curve 7.
    EXPECT_EQ(documentLineText(398 + 42), "2");                   // direction of curve 7
    // 0.1f is not exactly 0.1, and the 15 significant digits show the difference.
    EXPECT_EQ(documentLineText(464), " 1.00000001490116E-0001");  // 459 + 5
}

TEST_F(DocumentLines, ReadingFlagsAreIntegersAndSixthLineEchoesTheNextGroup) {
    resetDocument();
    document.curves[2].readingOn = 1;
    document.curves[3].readingOn = 7;
    document.curves[1].readingDotted = 1;
    EXPECT_EQ(documentLineText(400), "0");  // readingOn of curve 1
    EXPECT_EQ(documentLineText(402), "1");  // readingDotted of curve 1
    EXPECT_EQ(documentLineText(405), "1");  // sixth line of curve 1: curve 2's readingOn
    EXPECT_EQ(documentLineText(406), "1");
    EXPECT_EQ(documentLineText(411), "7");  // sixth line of curve 2: curve 3's readingOn
    EXPECT_EQ(documentLineText(412), "7");
    // The last group ends with the low byte of curve 1's readingX bit pattern.
    document.curves[1].readingX = std::bit_cast<float>(std::uint32_t{0x3F8000ABu});
    EXPECT_EQ(documentLineText(459), "171");
    document.curves[1].readingX = 1.0f;  // 0x3F800000
    EXPECT_EQ(documentLineText(459), "0");

    // Reading discards the sixth line: it never changes the next curve's readingOn.
    storeDocumentLine(405, "9");
    // Were 255 stored as the low byte, the pattern would be 0x3F8000FF and readingX would no
    // longer equal 1.0f.
    storeDocumentLine(459, "255");
    EXPECT_EQ(document.curves[2].readingOn, 1);
    EXPECT_EQ(document.curves[1].readingX, 1.0f);
}

struct CisloCase {
    int line;
    const char* text;
    std::int64_t stored;
};

// A number that does not fit is reduced modulo 2^8, 2^16 or 2^32, depending on the width of the
// field, and then read as signed or unsigned. So -2 in 16 unsigned bits gives 65536 - 2 = 65534,
// and -32769 in 16 signed bits gives -32769 + 65536 = 32767. Digits beyond 64 bits must wrap too
// instead of saturating, or 2^64 + 5 would not leave 5.
TEST_F(DocumentLines, CisloKeepsTheLowOrderBitsOfItsField) {
    // clang-format off
    const CisloCase cases[] = {
        {1, "300", 44},                        // 8-bit colour: 300 - 256
        {1, "-1", 255},
        {1, "", 0},
        {1, "-", 0},
        {149, "266", 10},                      // curveCount
        {15, "65536", 0},                      // 16-bit unsigned
        {15, "-2", 65534},
        {6, "32768", -32768},                  // 16-bit signed
        {6, "-32769", 32767},
        {6, "-12", -12},
        {97, "2147483648", std::numeric_limits<std::int32_t>::min()},
        {97, "4294967297", 1},
        {97, "18446744073709551621", 5},       // 2^64 + 5: beyond 64 bits
        {97, "-18446744073709551617", -1},
        {97, "36893488147419103232", 0},       // 2^65
        {97, "0007", 7},
        {400, "7", 7},                         // readingOn keeps what the file says
    };
    // clang-format on
    for (const CisloCase& c : cases) {
        zeroDocument();
        storeDocumentLine(c.line, c.text);
        std::int64_t stored = 0;
        switch (c.line) {
            case 1: stored = document.axisColour; break;
            case 149: stored = document.curveCount; break;
            case 15: stored = document.xPlusSpacing; break;
            case 6: stored = document.xAxisY; break;
            case 97: stored = document.precision; break;
            case 400: stored = document.curves[1].readingOn; break;
            // A row for a line without a case above fails here instead of being compared with 0.
            default: FAIL();
        }
        EXPECT_EQ(stored, c.stored) << "line " << c.line << " \"" << c.text << '"';
    }
}

TEST_F(DocumentLines, LogikaTextAndFunkceLines) {
    resetDocument();
    storeDocumentLine(8, "true");
    EXPECT_EQ(document.showAxisLabels, 0);
    storeDocumentLine(8, "TRUE");
    EXPECT_EQ(document.showAxisLabels, 1);
    storeDocumentLine(8, "TRUE ");
    EXPECT_EQ(document.showAxisLabels, 0);
    storeDocumentLine(9, "TRUE");
    EXPECT_EQ(document.numbersRight, 1);

    const std::string longText(60, 'a');
    storeDocumentLine(26, longText + "b");
    EXPECT_EQ(document.chartTitle.str(), std::string(40, 'a'));
    // 44 characters are cut to 40: the four of x*x+ and 36 digits.
    storeDocumentLine(150, "x*x+1234567890123456789012345678901234567890");
    EXPECT_EQ(document.curves[1].formula.str(), "x*x+123456789012345678901234567890123456");
    storeDocumentLine(31, "");
    EXPECT_TRUE(document.legendYMinus.empty());
}

TEST_F(DocumentLines, EmptyLinesLoadAsZeros) {
    fillRichDocument();
    // The vector holds empty strings, which isGoodLine would refuse for Logika and Data lines;
    // storing them without that check still gives 0 and FALSE.
    storeLines(std::vector<std::string>(469));
    DocumentState zero{};
    zero.currentCurve = document.currentCurve;
    EXPECT_TRUE(document == zero);
}

}  // namespace
