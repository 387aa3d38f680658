#include "platform/text/cp437.h"

#include "platform/text/cp437_unicode.h"

char32_t cp437ToUnicode(unsigned char code) {
    // The PC drew a glyph for every code, so a control character in a text is seen as
    // its picture, never acted on; code 0 shows as a blank.
    if (code == 0) return 0x20;
    return cp437Unicode[code];
}

int unicodeToCp437(char32_t character) {
    if (character >= 32 && character < 127) return static_cast<int>(character);
    for (std::size_t code = 128; code < cp437Unicode.size(); ++code) {
        if (cp437Unicode[code] == character) return static_cast<int>(code);
    }
    // Letters that the code page shows with the same glyph as another one.
    switch (character) {
        case 0x03B2:  // Greek beta, drawn as sharp s
            return 0xE1;
        case 0x2126:  // ohm sign, drawn as omega
            return 0xEA;
        default: return -1;
    }
}

char32_t nextUtf8Character(std::string_view text, std::size_t& i, bool& valid) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    valid = false;
    std::size_t length = 1;
    char32_t c = first;
    char32_t least = 0;  // the smallest code point that needs this many bytes
    if (first < 0x80) {
        ++i;
        valid = true;
        return c;
    }
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        c = first & 0x1Fu;
        least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        c = first & 0x0Fu;
        least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        c = first & 0x07u;
        least = 0x10000;
    } else {
        ++i;
        return 0;
    }
    if (i + length > text.size()) {
        ++i;
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            ++i;
            return 0;
        }
        c = (c << 6) | (byte(i + k) & 0x3Fu);
    }
    // A longer form than needed would let one character hide behind another (E0 80 A0
    // for a space); surrogates and code points past U+10FFFF are no characters at all.
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return 0;
    }
    i += length;
    valid = true;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
