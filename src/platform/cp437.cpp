#include "platform/cp437.h"

#include "platform/font/cp437_unicode.h"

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
