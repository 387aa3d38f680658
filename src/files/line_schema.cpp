#include "files/document_format.h"

#include "platform/text/decimal_scanner.h"

namespace {

struct SchemaRun {
    int first;
    int last;
    LineType type;
};

// The runs of the schema, in line order, with no gaps between them.
// clang-format off
constexpr SchemaRun schemaRuns[] = {
    {1, 7, LineType::Cislo},      // colours, axis positions
    {8, 14, LineType::Logika},    // axis switches
    {15, 22, LineType::Cislo},    // spacings, steps
    {23, 24, LineType::Logika},   // negative halves
    {25, 25, LineType::Cislo},    // title alignment
    {26, 26, LineType::Text},     // title
    {27, 27, LineType::Logika},   // legend direction
    {28, 31, LineType::Text},     // legends
    {32, 35, LineType::Cislo},    // ticks
    {36, 46, LineType::Logika},   // plotAsPoints, startAtOrigin
    {47, 66, LineType::Cislo},    // markerKind, markerSize
    {67, 76, LineType::Logika},   // fillMarker
    {77, 86, LineType::Cislo},    // lineStyle
    {87, 96, LineType::Logika},   // thickLine
    {97, 97, LineType::Cislo},    // precision
    {98, 98, LineType::Logika},   // curvesAfterAxes
    {99, 149, LineType::Cislo},   // intervals, lineColour, curveCount
    {150, 159, LineType::Funkce}, // formulas
    {160, 169, LineType::Cislo},  // scaleRatio
    {170, 369, LineType::Data},   // tables
    {370, 379, LineType::Logika}, // tableInput
    {380, 459, LineType::Cislo},  // spareCount, pointCount, reading groups
    {460, 469, LineType::Data},   // readingX
    {470, 470, LineType::Konec},
};
// clang-format on

constexpr std::array<LineType, schemaLines> buildSchema() {
    std::array<LineType, schemaLines> schema{};
    for (const SchemaRun& run : schemaRuns)
        for (int n = run.first; n <= run.last; ++n)
            schema[static_cast<std::size_t>(n - 1)] = run.type;
    return schema;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isGoodCislo(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!isDigit(line[i]) && !(i == 0 && line[i] == '-')) return false;
    return true;
}

// Which bytes a kind of line may hold, as a table: a line is looked at byte by byte,
// and a search through the allowed characters for each byte cost more than the rest of
// the check.
class ByteSet {
  public:
    constexpr explicit ByteSet(std::string_view bytes) {
        for (const char c : bytes) in_[static_cast<unsigned char>(c)] = true;
    }
    bool holdsAll(std::string_view line) const {
        for (const char c : line)
            if (!in_[static_cast<unsigned char>(c)]) return false;
        return true;
    }

  private:
    std::array<bool, 256> in_{};
};

constexpr ByteSet funkceBytes("()*+,-./0123456789:ACELOPSTX^ix");
// Only the capital exponent letter.
constexpr ByteSet dataBytes(" +-.0123456789E");

bool isGoodFunkce(std::string_view line) { return funkceBytes.holdsAll(line); }

bool isGoodData(std::string_view line) {
    return dataBytes.holdsAll(line) && line.find('.') == 2 && holdsSignedExponent(line);
}

}  // namespace

const std::array<LineType, schemaLines> lineSchema = buildSchema();

std::string_view lineTypeWord(LineType type) {
    switch (type) {
        case LineType::Cislo: return "Cislo";
        case LineType::Logika: return "Logika";
        case LineType::Text: return "Text";
        case LineType::Funkce: return "Funkce";
        case LineType::Data: return "Data";
        case LineType::Konec: return "Konec";
    }
    return "";
}

bool isGoodLine(LineType type, std::string_view line) {
    switch (type) {
        case LineType::Text: return true;
        case LineType::Konec: return line.empty();
        case LineType::Logika: return line == "TRUE" || line == "FALSE";
        case LineType::Cislo: return isGoodCislo(line);
        case LineType::Funkce: return isGoodFunkce(line);
        case LineType::Data: return isGoodData(line);
    }
    return false;
}
