/*
 * Builds the documents that the format tests compare against. defaultDocumentListing spells out
 * the default file in line order without calling the writer, so a fault in the writer cannot hide
 * in the expected text, and joinedWithLineEnds turns such a list into file bytes. zeroDocument and
 * fillRichDocument change the global document instead. fillRichDocument only assigns fields and
 * clears nothing first, so call zeroDocument before it when the whole state has to be known.
 */
#include "document_listing.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

void repeat(std::vector<std::string>& lines, int count, const std::string& line) {
    for (int k = 0; k < count; ++k) lines.push_back(line);
}

}  // namespace

std::vector<std::string> defaultDocumentListing() {
    // The leading blank stands where a negative number has its minus sign.
    const std::string zeroData = " 0.00000000000000E+0000";
    std::vector<std::string> lines = {"15", "14", "8", "7", "0", "240", "320"};
    for (const char* s : {"TRUE", "FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})
        lines.push_back(s);
    repeat(lines, 4, "24");
    repeat(lines, 4, "1");
    repeat(lines, 2, "TRUE");
    lines.push_back("0");
    lines.push_back("");
    lines.push_back("TRUE");
    repeat(lines, 4, "");
    repeat(lines, 4, "1");
    // From line 36 on.
    lines.push_back("FALSE");
    repeat(lines, 10, "FALSE");
    repeat(lines, 10, "1");
    repeat(lines, 10, "2");
    repeat(lines, 10, "TRUE");
    repeat(lines, 10, "0");
    repeat(lines, 10, "FALSE");
    lines.push_back("50");
    lines.push_back("TRUE");
    repeat(lines, 10, "-10");
    repeat(lines, 10, "10");
    repeat(lines, 10, "-10");
    repeat(lines, 10, "10");
    for (int i = 1; i <= 10; ++i) lines.push_back(std::to_string(i));
    lines.push_back("1");
    repeat(lines, 10, "x");
    repeat(lines, 10, "1");
    repeat(lines, 200, zeroData);
    repeat(lines, 10, "FALSE");
    repeat(lines, 10, "10");
    repeat(lines, 10, "10");
    // The sixth line of a group repeats the next curve's readingOn, which is 0 here; the last
    // group takes the low byte of curve 1's readingX, 0 as well.
    for (int i = 1; i <= 10; ++i) {
        for (const std::string& s : {std::string("0"), std::to_string(i), std::string("0"),
                                     std::to_string(i), std::string("0"), std::string("0")})
            lines.push_back(s);
    }
    repeat(lines, 10, zeroData);
    return lines;
}

std::string joinedWithLineEnds(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

void zeroDocument() { document = DocumentState{}; }

void fillRichDocument() {
    DocumentState& d = document;
    d.axisColour = 1;
    d.titleColour = 2;
    d.numberColour = 3;
    d.labelColour = 4;
    d.backgroundColour = 255;  // beyond the palette: only files bring such values
    d.xAxisY = -32768;
    d.yAxisX = 32767;
    d.showAxisLabels = 0;
    d.numbersRight = 1;
    d.showPointValues = 0;
    d.showTitle = 0;
    d.showTicks = 0;
    d.showXAxis = 0;
    d.showYAxis = 0;
    d.xPlusSpacing = 65535;
    d.xMinusSpacing = 2;
    d.yPlusSpacing = 300;
    d.yMinusSpacing = 479;
    d.xPlusStep = 100;
    d.xMinusStep = 7;
    d.yPlusStep = 8;
    d.yMinusStep = 9;
    d.xMinusNegative = 0;
    d.yMinusNegative = 0;
    d.titleAlign = 2;
    d.chartTitle.assign("Titulek grafu: \"uvozovky\" a 40 znaku!!!");
    d.yLegendHorizontal = 0;
    d.legendXPlus.assign("cas [s]");
    d.legendXMinus.assign(" ");
    // Legends that look like a number and a logical value have to come back as plain text.
    d.legendYPlus.assign("-12");
    d.legendYMinus.assign("TRUE");
    d.xPlusTicks = 5;
    d.xMinusTicks = 6;
    d.yPlusTicks = 12;
    d.yMinusTicks = 1000;
    d.plotAsPoints = 1;
    d.precision = 55000;
    d.curvesAfterAxes = 0;
    d.curveCount = 10;
    d.currentCurve = 1;

    const float specials[] = {
        -1.0f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(),
        std::ldexp(1.0f, -22),  // a tie at the 16th digit
        0.1f,
        -123456.789f,
        3.14159265f,
        1e-40f,
        -2.5f,
    };
    constexpr int specialCount = sizeof specials / sizeof specials[0];
    for (int i = 1; i <= maxCurves; ++i) {
        CurveSettings& c = d.curves[static_cast<std::size_t>(i)];
        c.startAtOrigin = 1;
        c.markerKind = static_cast<std::uint8_t>(i % 3 == 1 ? 2 : 0);
        c.markerSize = static_cast<std::uint16_t>(100 + i);
        c.fillMarker = 0;
        // Gives 1, 2, 3, 3 and repeats, so the default 0 does not occur.
        c.lineStyle = static_cast<std::uint8_t>(i % 4 == 0 ? 3 : i % 4);
        c.thickLine = 1;
        c.intervalXMinus = -100000 - i;
        c.intervalXPlus = 100000 + i;
        c.intervalYMinus = i == 1 ? std::numeric_limits<std::int32_t>::min() : -i;
        c.intervalYPlus = i == 1 ? std::numeric_limits<std::int32_t>::max() : 2 * i;
        c.lineColour = static_cast<Colour>(16 - i);
        c.formula.assign(i == 1 ? "COS(x)*2.5+EXP(x^2)-Pi/3,5:LOT" : "x*" + std::to_string(i));
        c.scaleRatio = 10000 - i;
        for (int j = 1; j <= maxPoints; ++j) {
            // k numbers the points through all curves, in steps of 20 per curve, from 1 to 190.
            // For curve 3, point 2, k is 42: x takes specials[42 % 12], the power of two at index
            // 6, and y takes specials[47 % 12], which is -2.5f.
            const int k = (i - 1) * 20 + j;
            c.table.tableX[static_cast<std::size_t>(j)] =
                k % 3 == 0 ? specials[k % specialCount] : static_cast<float>(k) * -0.37f;
            // For odd k the exponent lies between -140 and 109, so the values stay finite and the
            // lowest ones are subnormal.
            c.table.tableY[static_cast<std::size_t>(j)] =
                k % 2 == 0 ? specials[(k + 5) % specialCount] : std::ldexp(1.7f, k * 7 % 250 - 140);
        }
        c.table.pointCount = static_cast<std::uint8_t>(i % 2 == 0 ? 0 : 7);
        c.tableInput = 1;
        c.spareCount = static_cast<std::uint8_t>(200 + i);
        c.readingOn = i == 3 ? 7 : 1;  // 7 can only come from a file
        c.readingColour = static_cast<Colour>(i + 3);
        c.readingDotted = i == 4 ? 200 : 1;
        // 11 - i never equals i, so the target differs from the default in each curve.
        c.readingTarget = static_cast<std::uint8_t>(11 - i);
        c.readingDirection = static_cast<std::uint8_t>(i % 3);
        c.readingX = specials[(i + 2) % specialCount];
    }
}
