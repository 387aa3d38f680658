#include "files/document_lines.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <type_traits>
#include <variant>

#include "core/data_number.h"
#include "core/document_state.h"
#include "files/document_format.h"

namespace {

// The kinds of stored field, each with the pointer to it in the document.
struct LogicField {
    Boolean* value;
};
// readingOn and readingDotted: booleans kept as integers in the file, the stored byte
// written as it is so that any value a file brought comes back unchanged.
struct FlagNumberField {
    std::uint8_t* value;
};
struct TextField {
    Text40* value;
};
// The sixth line of a reading group: written from another field, read and discarded.
struct EchoLine {
    int curve;
};

using LineField = std::variant<std::uint8_t*, std::uint16_t*, std::int16_t*, std::int32_t*,
                               LogicField, FlagNumberField, TextField, float*, EchoLine>;

CurveSettings& curve(int i) { return document.curves[static_cast<std::size_t>(i)]; }

// The field of line n; within a block of ten curve lines, curve i is line first + i - 1.
LineField findFieldOfLine(int n) {
    DocumentState& d = document;
    switch (n) {
        case 1: return &d.axisColour;
        case 2: return &d.titleColour;
        case 3: return &d.numberColour;
        case 4: return &d.labelColour;
        case 5: return &d.backgroundColour;
        case 6: return &d.xAxisY;
        case 7: return &d.yAxisX;
        case 8: return LogicField{&d.showAxisLabels};
        case 9: return LogicField{&d.numbersRight};
        case 10: return LogicField{&d.showPointValues};
        case 11: return LogicField{&d.showTitle};
        case 12: return LogicField{&d.showTicks};
        case 13: return LogicField{&d.showXAxis};
        case 14: return LogicField{&d.showYAxis};
        case 15: return &d.xPlusSpacing;
        case 16: return &d.xMinusSpacing;
        case 17: return &d.yPlusSpacing;
        case 18: return &d.yMinusSpacing;
        case 19: return &d.xPlusStep;
        case 20: return &d.xMinusStep;
        case 21: return &d.yPlusStep;
        case 22: return &d.yMinusStep;
        case 23: return LogicField{&d.xMinusNegative};
        case 24: return LogicField{&d.yMinusNegative};
        case 25: return &d.titleAlign;
        case 26: return TextField{&d.chartTitle};
        case 27: return LogicField{&d.yLegendHorizontal};
        case 28: return TextField{&d.legendXPlus};
        case 29: return TextField{&d.legendXMinus};
        case 30: return TextField{&d.legendYPlus};
        case 31: return TextField{&d.legendYMinus};
        case 32: return &d.xPlusTicks;
        case 33: return &d.xMinusTicks;
        case 34: return &d.yPlusTicks;
        case 35: return &d.yMinusTicks;
        case 36: return LogicField{&d.plotAsPoints};
        case 97: return &d.precision;
        case 98: return LogicField{&d.curvesAfterAxes};
        case 149: return &d.curveCount;
        default: break;
    }
    if (n >= 37 && n <= 46) return LogicField{&curve(n - 36).startAtOrigin};
    if (n >= 47 && n <= 56) return &curve(n - 46).markerKind;
    if (n >= 57 && n <= 66) return &curve(n - 56).markerSize;
    if (n >= 67 && n <= 76) return LogicField{&curve(n - 66).fillMarker};
    if (n >= 77 && n <= 86) return &curve(n - 76).lineStyle;
    if (n >= 87 && n <= 96) return LogicField{&curve(n - 86).thickLine};
    if (n >= 99 && n <= 108) return &curve(n - 98).intervalXMinus;
    if (n >= 109 && n <= 118) return &curve(n - 108).intervalXPlus;
    if (n >= 119 && n <= 128) return &curve(n - 118).intervalYMinus;
    if (n >= 129 && n <= 138) return &curve(n - 128).intervalYPlus;
    if (n >= 139 && n <= 148) return &curve(n - 138).lineColour;
    if (n >= 150 && n <= 159) return TextField{&curve(n - 149).formula};
    if (n >= 160 && n <= 169) return &curve(n - 159).scaleRatio;
    if (n >= 170 && n <= 369) {
        // 20 lines per curve: x of points 1-10, then y of points 1-10.
        const int k = n - 170;
        CurveTable& table = curve(k / 20 + 1).table;
        const int j = k % 20;
        return j < 10 ? &table.tableX[static_cast<std::size_t>(j + 1)]
                      : &table.tableY[static_cast<std::size_t>(j - 9)];
    }
    if (n >= 370 && n <= 379) return LogicField{&curve(n - 369).tableInput};
    if (n >= 380 && n <= 389) return &curve(n - 379).spareCount;
    if (n >= 390 && n <= 399) return &curve(n - 389).table.pointCount;
    if (n >= 400 && n <= 459) {
        const int k = n - 400;
        CurveSettings& c = curve(k / 6 + 1);
        switch (k % 6) {
            case 0: return FlagNumberField{&c.readingOn};
            case 1: return &c.readingColour;
            case 2: return FlagNumberField{&c.readingDotted};
            case 3: return &c.readingTarget;
            case 4: return &c.readingDirection;
            default: return EchoLine{k / 6 + 1};
        }
    }
    if (n >= 460 && n <= 469) return &curve(n - 459).readingX;
    std::abort();  // no such line: a programming error
}

// The fields looked up once: every document read or written goes through all of them.
LineField fieldOfLine(int n) {
    static const std::array<LineField, documentLines> fields = [] {
        std::array<LineField, documentLines> all;
        for (int line = 1; line <= documentLines; ++line)
            all[static_cast<std::size_t>(line - 1)] = findFieldOfLine(line);
        return all;
    }();
    if (n < 1 || n > documentLines) std::abort();  // no such line: a programming error
    return fields[static_cast<std::size_t>(n - 1)];
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The group of curve i ends with the value that opens the next group; the last group,
// having none, ends with the low byte of curve 1's readingX.
unsigned echoValue(int curveNumber) {
    if (curveNumber < maxCurves) return curve(curveNumber + 1).readingOn;
    return std::bit_cast<std::uint32_t>(curve(1).readingX) & 0xFFu;
}

template <class T>
void storeInteger(T* field, std::string_view line) {
    // The conversion to the unsigned type of the field's width keeps the low-order bits.
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(parseCisloBits(line));
    *field = std::bit_cast<T>(bits);
}

}  // namespace

std::uint64_t parseCisloBits(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    bool negative = false;
    if (i < line.size() && line[i] == '-') {
        negative = true;
        ++i;
    }
    std::uint64_t value = 0;  // unsigned arithmetic wraps: the low-order bits survive
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint64_t>(line[i] - '0');
    return negative ? 0u - value : value;
}

std::string documentLineText(int n) {
    return std::visit(
        Overloaded{
            [](std::uint8_t* v) { return std::to_string(static_cast<unsigned>(*v)); },
            [](std::uint16_t* v) { return std::to_string(static_cast<unsigned>(*v)); },
            [](std::int16_t* v) { return std::to_string(static_cast<int>(*v)); },
            [](std::int32_t* v) { return std::to_string(*v); },
            [](LogicField f) { return std::string(*f.value != 0 ? "TRUE" : "FALSE"); },
            [](FlagNumberField f) { return std::to_string(static_cast<unsigned>(*f.value)); },
            [](TextField f) { return f.value->str(); },
            [](float* v) { return formatDataNumber(*v); },
            [](EchoLine e) { return std::to_string(echoValue(e.curve)); },
        },
        fieldOfLine(n));
}

void storeDocumentLine(int n, std::string_view line) {
    std::visit(Overloaded{
                   [&](std::uint8_t* v) { storeInteger(v, line); },
                   [&](std::uint16_t* v) { storeInteger(v, line); },
                   [&](std::int16_t* v) { storeInteger(v, line); },
                   [&](std::int32_t* v) { storeInteger(v, line); },
                   [&](LogicField f) { *f.value = line == "TRUE" ? 1 : 0; },
                   [&](FlagNumberField f) { storeInteger(f.value, line); },
                   [&](TextField f) { f.value->assign(line); },
                   [&](float* v) { *v = parseDataNumber(line); },
                   [](EchoLine) {},
               },
               fieldOfLine(n));
}
