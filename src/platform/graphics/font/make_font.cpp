// Build-time generator of the two code page 437 fonts: the 8 x 8 font of the graphics
// screen and the 8 x 16 font of the text screen. Reads PSF1 or PSF2 console fonts
// (gzip-compressed) with a Unicode table, picks the glyph of every code's Unicode code
// point and writes the 256 glyphs of each as a C++ source file. Glyphs the 8-row font
// lacks are drawn here by hand; the 16-row font takes the 8-row glyph, its rows doubled,
// for what it lacks, and double-line box pieces drawn to meet its single lines. A code
// still without a glyph fails the build rather than showing a blank.
//
// Usage: make_font FONT8.psf.gz FONT16.psf.gz OUTPUT.cpp

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "double_box_glyphs.h"
#include "platform/text/cp437_unicode.h"

namespace {

using Glyph = std::vector<std::uint8_t>;  // one byte a row, bit 7 the leftmost pixel

std::optional<std::vector<std::uint8_t>> readGzip(const char* path) {
    gzFile file = gzopen(path, "rb");
    if (file == nullptr) return std::nullopt;
    std::vector<std::uint8_t> data;
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
        const int got = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got < 0) {
            gzclose(file);
            return std::nullopt;
        }
        if (got == 0) break;
        data.insert(data.end(), buffer.begin(), buffer.begin() + got);
    }
    gzclose(file);
    return data;
}

struct Font {
    std::vector<Glyph> glyphs;
    std::map<std::uint32_t, std::size_t> glyphOfCodePoint;  // first glyph wins
};

std::uint32_t readLe32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 |
           static_cast<std::uint32_t>(d[at + 3]) << 24;
}

void addMapping(Font& font, std::uint32_t codePoint, std::size_t glyph) {
    font.glyphOfCodePoint.emplace(codePoint, glyph);
}

// PSF1: 4-byte header, 256 or 512 glyphs of `height` bytes, then per glyph a list of
// 16-bit code points, 0xFFFE starting combining sequences (ignored), 0xFFFF ending it.
std::optional<Font> parsePsf1(const std::vector<std::uint8_t>& d, unsigned wantedHeight) {
    const unsigned mode = d[2];
    const unsigned height = d[3];
    if (height != wantedHeight) return std::nullopt;
    const std::size_t count = (mode & 1) != 0 ? 512 : 256;
    std::size_t at = 4;
    if (d.size() < at + count * height) return std::nullopt;
    Font font;
    for (std::size_t g = 0; g < count; ++g) {
        font.glyphs.emplace_back(d.begin() + static_cast<std::ptrdiff_t>(at),
                                 d.begin() + static_cast<std::ptrdiff_t>(at + height));
        at += height;
    }
    if ((mode & 2) == 0) return std::nullopt;  // without a Unicode table nothing maps
    for (std::size_t g = 0; g < count; ++g) {
        bool inSequence = false;
        for (;;) {
            if (at + 2 > d.size()) return std::nullopt;
            const std::uint32_t value =
                static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8;
            at += 2;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE) {
                inSequence = true;
                continue;
            }
            if (!inSequence) addMapping(font, value, g);
        }
    }
    return font;
}

// PSF2: 32-byte header; the Unicode table holds UTF-8 code points per glyph, 0xFE
// starting sequences (ignored) and 0xFF ending the glyph's entry.
std::optional<Font> parsePsf2(const std::vector<std::uint8_t>& d, unsigned wantedHeight) {
    if (d.size() < 32) return std::nullopt;
    const std::uint32_t headerSize = readLe32(d, 8);
    const std::uint32_t flags = readLe32(d, 12);
    const std::uint32_t count = readLe32(d, 16);
    const std::uint32_t bytesPerGlyph = readLe32(d, 20);
    const std::uint32_t height = readLe32(d, 24);
    const std::uint32_t width = readLe32(d, 28);
    if (height != wantedHeight || width > 8 || bytesPerGlyph != wantedHeight || (flags & 1) == 0)
        return std::nullopt;
    std::size_t at = headerSize;
    if (d.size() < at + std::size_t{count} * bytesPerGlyph) return std::nullopt;
    Font font;
    for (std::uint32_t g = 0; g < count; ++g) {
        font.glyphs.emplace_back(d.begin() + static_cast<std::ptrdiff_t>(at),
                                 d.begin() + static_cast<std::ptrdiff_t>(at + bytesPerGlyph));
        at += bytesPerGlyph;
    }
    for (std::uint32_t g = 0; g < count; ++g) {
        bool inSequence = false;
        for (;;) {
            if (at >= d.size()) return std::nullopt;
            const std::uint8_t lead = d[at];
            if (lead == 0xFF) {
                ++at;
                break;
            }
            if (lead == 0xFE) {
                inSequence = true;
                ++at;
                continue;
            }
            std::size_t length = 1;
            std::uint32_t value = lead;
            if (lead >= 0xF0) {
                length = 4;
                value = lead & 0x07u;
            } else if (lead >= 0xE0) {
                length = 3;
                value = lead & 0x0Fu;
            } else if (lead >= 0xC0) {
                length = 2;
                value = lead & 0x1Fu;
            }
            if (at + length > d.size()) return std::nullopt;
            for (std::size_t i = 1; i < length; ++i) value = value << 6 | (d[at + i] & 0x3Fu);
            at += length;
            if (!inSequence) addMapping(font, value, g);
        }
    }
    return font;
}

struct DrawnGlyph {
    Glyph rows;
    bool replacesFont;  // the console font has this code point but draws it wrongly
};

// Glyphs drawn by hand, for code points a console font may lack and for the Greek
// letters, which the Debian VGA fonts file under the wrong glyphs. Rows top to bottom,
// bit 7 the leftmost pixel.
const std::map<std::uint32_t, DrawnGlyph>& handDrawnGlyphs() {
    // clang-format off
    static const std::map<std::uint32_t, DrawnGlyph> glyphs = {
        {0x2302, {{0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0x00}, false}},  // house
        {0x20A7, {{0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}, false}},  // peseta
        {0x2310, {{0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}, false}},  // reversed not
        {0x263A, {{0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}, false}},  // white smiley
        {0x263B, {{0x7E, 0xFF, 0xDB, 0xFF, 0xC3, 0xE7, 0xFF, 0x7E}, false}},  // black smiley
        {0x25D8, {{0xFF, 0xFF, 0xE7, 0xC3, 0xC3, 0xE7, 0xFF, 0xFF}, false}},  // inverse bullet
        {0x25D9, {{0xFF, 0xC3, 0x99, 0xBD, 0xBD, 0x99, 0xC3, 0xFF}, false}},  // inverse circle
        {0x21A8, {{0x18, 0x3C, 0x7E, 0x18, 0x7E, 0x3C, 0x18, 0xFF}, false}},  // arrow with base
        {0x221F, {{0x00, 0x00, 0xC0, 0xC0, 0xC0, 0xFE, 0x00, 0x00}, false}},  // right angle
        {0x25BA, {{0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}, false}},  // right pointer
        {0x25C4, {{0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}, false}},  // left pointer
        {0x221E, {{0x00, 0x00, 0x7E, 0xDB, 0xDB, 0x7E, 0x00, 0x00}, false}},  // infinity
        {0x2229, {{0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}, false}},  // intersection
        {0x2261, {{0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}, false}},  // identical to
        {0x03B1, {{0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}, true}},   // alpha
        {0x0393, {{0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}, true}},   // Gamma
        {0x03C0, {{0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}, true}},   // pi
        {0x03A3, {{0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}, true}},   // Sigma
        {0x03C3, {{0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}, true}},   // sigma
        {0x03C4, {{0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00}, true}},   // tau
        {0x03A6, {{0xFE, 0x38, 0x6C, 0xC6, 0x6C, 0x38, 0xFE, 0x00}, true}},   // Phi
        {0x0398, {{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}, true}},   // Theta
        {0x03A9, {{0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}, true}},   // Omega
        {0x03B4, {{0x1E, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}, true}},   // delta
        {0x03C6, {{0x06, 0x0C, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0}, true}},   // phi
        {0x03B5, {{0x38, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x38, 0x00}, true}},   // epsilon
    };
    // clang-format on
    return glyphs;
}

std::uint8_t artRow(const char* row) {
    std::uint8_t bits = 0;
    for (std::size_t column = 0; column < 8; ++column)
        if (row[column] == '#') bits = static_cast<std::uint8_t>(bits | (0x80u >> column));
    return bits;
}

// The hand-drawn glyphs together with the double-line box pieces.
std::map<std::uint32_t, DrawnGlyph> allDrawnGlyphs() {
    std::map<std::uint32_t, DrawnGlyph> glyphs = handDrawnGlyphs();
    for (const BoxArt& art : doubleBoxGlyphs) {
        Glyph rows(8);
        for (std::size_t row = 0; row < 8; ++row) rows[row] = artRow(art.rows[row]);
        glyphs[art.codePoint] = {rows, true};
    }
    return glyphs;
}

// A double-line box piece in 16 rows. The 16-row font draws a single horizontal line in
// row 7 and a single vertical one in columns 3-4, as the 8-row art's row 4 and columns
// do; so the art's rows 3, 4 and 5 (the double lines and the single one between them)
// become rows 5, 7 and 9, with the vertical strokes carried through rows 6 and 8, and
// the rows above and below are stretched to fill the cell.
Glyph tallBoxPiece(const BoxArt& art) {
    // -1 marks a row between two art rows: only what both of them have goes through.
    constexpr std::array<int, 16> source = {0, 0, 1, 1, 2, 3, -1, 4, -1, 5, 6, 6, 6, 7, 7, 7};
    const auto art8 = [&](int row) { return artRow(art.rows[static_cast<std::size_t>(row)]); };
    Glyph rows(16);
    for (std::size_t row = 0; row < 16; ++row) {
        rows[row] = source[row] >= 0
                        ? art8(source[row])
                        : static_cast<std::uint8_t>(art8(source[row - 1]) & art8(source[row + 1]));
    }
    return rows;
}

bool blank(const Glyph& glyph) {
    for (const std::uint8_t row : glyph)
        if (row != 0) return false;
    return true;
}

std::optional<Font> loadFont(const char* path, unsigned height) {
    const auto data = readGzip(path);
    if (!data || data->size() < 4) {
        std::fprintf(stderr, "make_font: cannot read %s\n", path);
        return std::nullopt;
    }
    std::optional<Font> font;
    if ((*data)[0] == 0x36 && (*data)[1] == 0x04) {
        font = parsePsf1(*data, height);
    } else if (readLe32(*data, 0) == 0x864AB572u) {
        font = parsePsf2(*data, height);
    }
    if (!font)
        std::fprintf(stderr, "make_font: %s is not a %u-row PSF font with a Unicode table\n", path,
                     height);
    return font;
}

// The font's glyph of the code point, when it has one that is not blank (a blank may
// stand for a glyph the font does not really have; only the space is blank on purpose).
std::optional<Glyph> fontGlyph(const Font& font, std::uint32_t codePoint) {
    const auto found = font.glyphOfCodePoint.find(codePoint);
    if (found == font.glyphOfCodePoint.end()) return std::nullopt;
    const Glyph& glyph = font.glyphs[found->second];
    if (codePoint != 0x20 && blank(glyph)) return std::nullopt;
    return glyph;
}

using Table = std::array<Glyph, 256>;

// Codes 0 and 255 stay blank, whatever the font maps to them.
std::optional<Table> smallTable(const Font& font) {
    const std::map<std::uint32_t, DrawnGlyph> drawnGlyphs = allDrawnGlyphs();
    Table table;
    table.fill(Glyph(8, 0));
    bool complete = true;
    for (std::size_t code = 1; code < 255; ++code) {
        const std::uint32_t codePoint = cp437Unicode[code];
        const auto drawn = drawnGlyphs.find(codePoint);
        const bool replaced = drawn != drawnGlyphs.end() && drawn->second.replacesFont;
        if (const auto glyph = fontGlyph(font, codePoint); glyph && !replaced) {
            table[code] = *glyph;
        } else if (drawn != drawnGlyphs.end()) {
            table[code] = drawn->second.rows;
        } else {
            std::fprintf(stderr, "make_font: no 8-row glyph for code %zu (U+%04X)\n", code,
                         static_cast<unsigned>(codePoint));
            complete = false;
        }
    }
    if (!complete) return std::nullopt;
    return table;
}

std::optional<Table> tallTable(const Font& font, const Table& small) {
    std::map<std::uint32_t, Glyph> boxPieces;
    for (const BoxArt& art : doubleBoxGlyphs) boxPieces[art.codePoint] = tallBoxPiece(art);
    Table table;
    table.fill(Glyph(16, 0));
    for (std::size_t code = 1; code < 255; ++code) {
        const std::uint32_t codePoint = cp437Unicode[code];
        if (const auto piece = boxPieces.find(codePoint); piece != boxPieces.end()) {
            table[code] = piece->second;
        } else if (const auto glyph = fontGlyph(font, codePoint)) {
            table[code] = *glyph;
        } else {
            for (std::size_t row = 0; row < 16; ++row) table[code][row] = small[code][row / 2];
        }
    }
    return table;
}

void writeTable(std::ofstream& out, const char* name, const Table& table) {
    out << "const std::array<" << (table[0].size() == 8 ? "Glyph" : "TextGlyph") << ", 256> "
        << name << " = {{\n";
    for (const Glyph& glyph : table) {
        out << "    {{";
        for (std::size_t row = 0; row < glyph.size(); ++row) {
            char text[8];
            std::snprintf(text, sizeof text, "0x%02X", glyph[row]);
            out << text << (row + 1 < glyph.size() ? ", " : "");
        }
        out << "}},\n";
    }
    out << "}};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_font FONT8.psf.gz FONT16.psf.gz OUTPUT.cpp\n");
        return 2;
    }
    const std::optional<Font> smallFont = loadFont(argv[1], 8);
    const std::optional<Font> tallFont = loadFont(argv[2], 16);
    if (!smallFont || !tallFont) return 1;
    const std::optional<Table> small = smallTable(*smallFont);
    if (!small) return 1;
    const std::optional<Table> tall = tallTable(*tallFont, *small);
    if (!tall) return 1;

    std::ofstream out(argv[3], std::ios::binary);
    out << "// Generated at build time from console fonts; do not edit.\n"
           "#include \"platform/graphics/font.h\"\n\n";
    writeTable(out, "fontGlyphs", *small);
    out << "\n";
    writeTable(out, "textModeGlyphs", *tall);
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_font: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
