// Documents that pass the line check but hold the most awkward values a file can bring.
// Each must open, draw its chart to the end, save under a new name to a file that passes
// the check again, and reopen to the same document. A chart that never finishes is
// caught by the test time-out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/document_format.h"
#include "reliability/document_roundtrip.h"
#include "reliability/run_checks.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

struct HostileDocument {
    const char* name;
    std::function<void(Lines&)> change;  // applied to the default document's lines
};

std::string& line(Lines& lines, int n) { return lines[static_cast<std::size_t>(n - 1)]; }

void setEvery(Lines& lines, LineType type, const std::string& value) {
    for (int n = 1; n <= documentLines; ++n)
        if (lineSchema[static_cast<std::size_t>(n - 1)] == type) line(lines, n) = value;
}

// Every curve in use, drawn from its table, with its reading line on: the extreme
// values then reach the table sweep and the reading lines too.
void useEveryTableAndReading(Lines& lines) {
    line(lines, 149) = "10";
    for (int i = 1; i <= 10; ++i) {
        line(lines, 369 + i) = "TRUE";
        line(lines, 394 + 6 * i) = "1";
    }
}

std::function<void(Lines&)> everyCislo(const std::string& value) {
    return [value](Lines& lines) { setEvery(lines, LineType::Cislo, value); };
}

std::function<void(Lines&)> everyData(const std::string& value) {
    return [value](Lines& lines) {
        useEveryTableAndReading(lines);
        setEvery(lines, LineType::Data, value);
    };
}

std::function<void(Lines&)> axesAt(const std::string& row, const std::string& column) {
    return [row, column](Lines& lines) {
        line(lines, 6) = row;
        line(lines, 7) = column;
        line(lines, 149) = "10";
    };
}

std::function<void(Lines&)> pointCounts(const std::string& count) {
    return [count](Lines& lines) {
        useEveryTableAndReading(lines);
        for (int i = 1; i <= 10; ++i) {
            line(lines, 389 + i) = count;
            for (int j = 1; j <= 10; ++j) {
                // j in the "Data" form: the digit, or 1 and the exponent 1 for ten.
                const std::string mantissa = j < 10 ? std::to_string(j) : "1";
                const std::string exponent = j < 10 ? "0" : "1";
                const std::string form = mantissa + ".00000000000000E+000" + exponent;
                line(lines, 169 + 20 * (i - 1) + j) = " " + form;
                line(lines, 179 + 20 * (i - 1) + j) = "-" + form;
            }
        }
    };
}

// The title and the four legends filled with bytes from `first` on, every byte 1 to 255
// but CR (which would end the line) and 26 (which would end the file).
std::function<void(Lines&)> textsFrom(int first) {
    return [first](Lines& lines) {
        int code = first;
        for (int n : {26, 28, 29, 30, 31}) {
            std::string text;
            while (text.size() < 40 && code <= 255) {
                if (code != 13 && code != 26) text.push_back(static_cast<char>(code));
                ++code;
            }
            line(lines, n) = text;
        }
    };
}

// Every curve a formula curve swept at the finest precision over the widest interval,
// optionally with its interval the wrong way round.
std::function<void(Lines&)> widestSweep(const std::string& precision, bool reversed) {
    return [precision, reversed](Lines& lines) {
        line(lines, 97) = precision;
        line(lines, 149) = "10";
        for (int i = 1; i <= 10; ++i) {
            line(lines, 98 + i) = reversed ? "100000" : "-100000";
            line(lines, 108 + i) = reversed ? "-100000" : "100000";
            line(lines, 118 + i) = "-100000";
            line(lines, 128 + i) = "100000";
        }
    };
}

// Filled circles and squares as large as the field holds, at every marked point.
void hugeFilledMarkers(Lines& lines) {
    line(lines, 149) = "10";
    for (int i = 1; i <= 10; ++i) {
        line(lines, 46 + i) = i % 2 == 0 ? "1" : "2";
        line(lines, 56 + i) = "65535";
        line(lines, 66 + i) = "TRUE";
    }
}

void PrintTo(const HostileDocument& document, std::ostream* out) { *out << document.name; }

// clang-format off
const std::vector<HostileDocument> hostileDocuments = {
    {"CisloZero", everyCislo("0")},
    {"CisloMinusOne", everyCislo("-1")},
    {"Cislo65535", everyCislo("65535")},
    {"CisloInt32Max", everyCislo("2147483647")},
    {"CisloTwentyNines", everyCislo("99999999999999999999")},
    {"CisloMinusAlone", everyCislo("-")},
    {"DataFloatMax", everyData(" 3.40282346638529E+0038")},
    {"DataFloatMinusMax", everyData("-3.40282346638529E+0038")},
    {"DataBeyondFloat", everyData(" 1.0E+0039")},
    {"DataMinusBeyondFloat", everyData("-1.0E+0039")},
    {"DataFarBelowFloat", everyData(" 1.0E-9999")},
    {"DataSubnormal", everyData(" 1.40129846432482E-0045")},
    {"CurveCountZero", [](Lines& lines) { line(lines, 149) = "0"; }},
    {"CurveCount255", [](Lines& lines) { line(lines, 149) = "255"; }},
    {"PointCountZero", pointCounts("0")},
    {"PointCount200", pointCounts("200")},
    {"AxesAtMinimum", axesAt("-32768", "-32768")},
    {"AxesAtMaximum", axesAt("32767", "32767")},
    {"AxesCrossed", axesAt("-32768", "32767")},
    {"WidestSweep", widestSweep("55000", false)},
    {"WidestSweepBeyondPrecision", widestSweep("2147483647", false)},
    {"ReversedIntervals", widestSweep("55000", true)},
    {"HugeFilledMarkers", hugeFilledMarkers},
    {"TextsFirstBytes", textsFrom(1)},
    {"TextsLastBytes", textsFrom(201)},
    {"TextsMiddleBytes", textsFrom(101)},
};
// clang-format on

class HostileDocumentTest : public ::testing::TestWithParam<HostileDocument> {};

TEST_P(HostileDocumentTest, OpensDrawsAndSavesToAGoodFile) {
    ScopedTempDir dir;
    Lines lines = defaultDocumentLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(documentLines));
    GetParam().change(lines);
    for (int n = 1; n <= documentLines; ++n)
        ASSERT_TRUE(isGoodLine(lineSchema[static_cast<std::size_t>(n - 1)], line(lines, n)))
            << "the case itself must pass the check, line " << n;
    writeBytes("hostile.tov", documentBytes(lines));
    EXPECT_EQ(openDrawSaveReopen("hostile"), "");
}

INSTANTIATE_TEST_SUITE_P(Documents, HostileDocumentTest, ::testing::ValuesIn(hostileDocuments),
                         CaseName());

TEST(HostileDocumentTest, EmptyAndTwoLineFiles) {
    for (const char* bytes : {"", "15\r\n14\r\n"}) {
        SCOPED_TRACE(bytes);
        ScopedTempDir dir;
        writeBytes("hostile.tov", bytes);
        EXPECT_EQ(openDrawSaveReopen("hostile"), "");
    }
}

}  // namespace
