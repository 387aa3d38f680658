// Build-time generator of the 8 x 8 code page 437 font: reads a PSF1 or PSF2 console
// font (gzip-compressed) with a Unicode table, picks the glyph of every code's Unicode
// code point and writes the 256 glyphs as a C++ source file. Glyphs the font lacks are
// drawn here by hand; a code still without a glyph fails the build rather than showing
// a blank.
//
// Usage: make_font FONT.psf.gz OUTPUT.cpp

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cp437_unicode.h"
#include "double_box_glyphs.h"

namespace {

using Glyph = std::array<std::uint8_t, 8>;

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
std::optional<Font> parsePsf1(const std::vector<std::uint8_t>& d) {
    const unsigned mode = d[2];
    const unsigned height = d[3];
    if (height != 8) return std::nullopt;
    const std::size_t count = (mode & 1) != 0 ? 512 : 256;
    std::size_t at = 4;
    if (d.size() < at + count * height) return std::nullopt;
    Font font;
    for (std::size_t g = 0; g < count; ++g) {
        Glyph glyph{};
        for (std::size_t row = 0; row < 8; ++row) glyph[row] = d[at + row];
        font.glyphs.push_back(glyph);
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
std::optional<Font> parsePsf2(const std::vector<std::uint8_t>& d) {
    if (d.size() < 32) return std::nullopt;
    const std::uint32_t headerSize = readLe32(d, 8);
    const std::uint32_t flags = readLe32(d, 12);
    const std::uint32_t count = readLe32(d, 16);
    const std::uint32_t bytesPerGlyph = readLe32(d, 20);
    const std::uint32_t height = readLe32(d, 24);
    const std::uint32_t width = readLe32(d, 28);
    if (height != 8 || width > 8 || bytesPerGlyph != 8 || (flags & 1) == 0) return std::nullopt;
    std::size_t at = headerSize;
    if (d.size() < at + std::size_t{count} * bytesPerGlyph) return std::nullopt;
    Font font;
    for (std::uint32_t g = 0; g < count; ++g) {
        Glyph glyph{};
        for (std::size_t row = 0; row < 8; ++row) glyph[row] = d[at + row];
        font.glyphs.push_back(glyph);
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

// The hand-drawn glyphs together with the double-line box pieces.
std::map<std::uint32_t, DrawnGlyph> allDrawnGlyphs() {
    std::map<std::uint32_t, DrawnGlyph> glyphs = handDrawnGlyphs();
    for (const BoxArt& art : doubleBoxGlyphs) {
        Glyph rows{};
        for (std::size_t row = 0; row < 8; ++row)
            for (std::size_t column = 0; column < 8; ++column)
                if (art.rows[row][column] == '#')
                    rows[row] = static_cast<std::uint8_t>(rows[row] | (0x80u >> column));
        glyphs[art.codePoint] = {rows, true};
    }
    return glyphs;
}

bool blank(const Glyph& glyph) {
    for (const std::uint8_t row : glyph)
        if (row != 0) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_font FONT.psf.gz OUTPUT.cpp\n");
        return 2;
    }
    const auto data = readGzip(argv[1]);
    if (!data || data->size() < 4) {
        std::fprintf(stderr, "make_font: cannot read %s\n", argv[1]);
        return 1;
    }
    std::optional<Font> font;
    if ((*data)[0] == 0x36 && (*data)[1] == 0x04) {
        font = parsePsf1(*data);
    } else if (data->size() >= 4 && readLe32(*data, 0) == 0x864AB572u) {
        font = parsePsf2(*data);
    }
    if (!font) {
        std::fprintf(stderr, "make_font: %s is not an 8-row PSF font with a Unicode table\n",
                     argv[1]);
        return 1;
    }

    const std::map<std::uint32_t, DrawnGlyph> drawnGlyphs = allDrawnGlyphs();
    std::array<Glyph, 256> table{};
    bool complete = true;
    for (std::size_t code = 1; code < 255; ++code) {
        const std::uint32_t codePoint = cp437Unicode[code];
        const auto drawn = drawnGlyphs.find(codePoint);
        const bool replaced = drawn != drawnGlyphs.end() && drawn->second.replacesFont;
        const auto found = font->glyphOfCodePoint.find(codePoint);
        if (!replaced && found != font->glyphOfCodePoint.end() &&
            (codePoint == 0x20 || !blank(font->glyphs[found->second]))) {
            table[code] = font->glyphs[found->second];
            continue;
        }
        if (drawn == drawnGlyphs.end()) {
            std::fprintf(stderr, "make_font: no glyph for code %zu (U+%04X)\n", code,
                         static_cast<unsigned>(codePoint));
            complete = false;
            continue;
        }
        table[code] = drawn->second.rows;
    }
    if (!complete) return 1;
    // Codes 0 and 255 stay blank, whatever the font maps to them.

    std::ofstream out(argv[2], std::ios::binary);
    out << "// Generated at build time from a console font; do not edit.\n"
           "#include \"platform/font.h\"\n\n"
           "const std::array<Glyph, 256> fontGlyphs = {{\n";
    for (std::size_t code = 0; code < 256; ++code) {
        out << "    {{";
        for (std::size_t row = 0; row < 8; ++row) {
            char text[8];
            std::snprintf(text, sizeof text, "0x%02X", table[code][row]);
            out << text << (row < 7 ? ", " : "");
        }
        out << "}},\n";
    }
    out << "}};\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_font: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
