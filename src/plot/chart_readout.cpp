/*
 * Turns a pixel of the drawn chart back into chart values and formats them as one line of text.
 * textAt measures the pixel's distance from both axes, lets the sign pick the plus or minus
 * half-axis, scales by that half's step and spacing, and joins the parts that have a value. It
 * reads the current document at each call and changes nothing.
 */
#include "plot/chart_readout.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/document_state.h"

namespace {

// The value `pixels` away from the origin on a half-axis of the given scale.
std::optional<long double> halfAxisValue(int pixels, std::uint16_t spacing, std::uint16_t step) {
    // The origin is 0 on both halves, even where the spacing is 0.
    if (pixels == 0) return 0.0L;
    if (spacing == 0) return std::nullopt;
    const long double perMark = step == 0 ? 1.0L : static_cast<long double>(step);
    // With spacing 20 and step 5, 30 pixels give 30 * 5 / 20 = 7.5.
    return static_cast<long double>(pixels) * perMark / static_cast<long double>(spacing);
}

std::optional<long double> signedValue(int pixels, std::uint16_t plusSpacing,
                                       std::uint16_t plusStep, std::uint16_t minusSpacing,
                                       std::uint16_t minusStep) {
    if (pixels >= 0) return halfAxisValue(pixels, plusSpacing, plusStep);
    const std::optional<long double> value = halfAxisValue(-pixels, minusSpacing, minusStep);
    if (!value) return std::nullopt;
    return -*value;
}

std::string withComma(const char* name, long double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2Lf", value);
    std::string text = digits;
    // A tiny negative value such as -0.003 prints as "-0.00".
    if (text == "-0.00") text = "0.00";
    for (char& c : text)
        if (c == '.') c = ',';
    return std::string(name) + " = " + text;
}

}  // namespace

std::string ChartReadout::textAt(int x, int y) const {
    const DocumentState& d = document;
    const std::optional<long double> valueX =
        signedValue(x - d.yAxisX, d.xPlusSpacing, d.xPlusStep, d.xMinusSpacing, d.xMinusStep);
    // Rows grow downwards, so the subtraction is turned round to make values above the X axis
    // positive.
    const std::optional<long double> valueY =
        signedValue(d.xAxisY - y, d.yPlusSpacing, d.yPlusStep, d.yMinusSpacing, d.yMinusStep);
    std::string text;
    if (valueX) text = withComma("x", *valueX);
    if (valueY) text += (text.empty() ? "" : "  ") + withComma("y", *valueY);
    return text;
}
