#include "platform/cp437.h"

#include <array>
#include <string_view>

namespace {

// The characters of codes 128 to 255.
// clang-format off
constexpr std::array<char32_t, 128> upperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

// Decodes one UTF-8 sequence at text[i] and moves i past it; malformed bytes are
// taken one by one and give no character.
char32_t nextCharacter(std::string_view text, std::size_t& i, bool& valid) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    std::size_t length = 1;
    char32_t c = first;
    if (first >= 0xF0 && first < 0xF8) {
        length = 4;
        c = first & 0x07u;
    } else if (first >= 0xE0) {
        length = 3;
        c = first & 0x0Fu;
    } else if (first >= 0xC2 && first < 0xE0) {
        length = 2;
        c = first & 0x1Fu;
    } else if (first >= 0x80) {
        ++i;
        valid = false;
        return 0;
    }
    if (i + length > text.size()) {
        ++i;
        valid = false;
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            ++i;
            valid = false;
            return 0;
        }
        c = (c << 6) | (byte(i + k) & 0x3Fu);
    }
    i += length;
    valid = true;
    return c;
}

}  // namespace

char32_t cp437ToUnicode(unsigned char code) {
    if (code < 128) return code;
    return upperHalf[code - 128u];
}

int unicodeToCp437(char32_t character) {
    if (character >= 32 && character < 127) return static_cast<int>(character);
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] == character) return static_cast<int>(128 + i);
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

int unicodeToCp437Transliterated(char32_t character) {
    const int direct = unicodeToCp437(character);
    if (direct >= 0) return direct;
    // clang-format off
    struct Plain { char32_t accented; char letter; };
    static constexpr Plain plainLetters[] = {
        {0x00C1, 'A'}, {0x010C, 'C'}, {0x010E, 'D'}, {0x011A, 'E'},
        {0x00CD, 'I'}, {0x0139, 'L'}, {0x013D, 'L'}, {0x0147, 'N'}, {0x00D3, 'O'}, {0x00D4, 'O'},
        {0x0154, 'R'}, {0x0158, 'R'}, {0x0160, 'S'}, {0x0164, 'T'}, {0x00DA, 'U'}, {0x016E, 'U'},
        {0x00DD, 'Y'}, {0x017D, 'Z'},
        {0x010D, 'c'}, {0x010F, 'd'}, {0x011B, 'e'},
        {0x013A, 'l'}, {0x013E, 'l'}, {0x0148, 'n'}, 
        {0x0155, 'r'}, {0x0159, 'r'}, {0x0161, 's'}, {0x0165, 't'}, {0x016F, 'u'},
        {0x00FD, 'y'}, {0x017E, 'z'},
    };
    // clang-format on
    for (const Plain& plain : plainLetters) {
        if (plain.accented == character) return plain.letter;
    }
    return -1;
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

std::string codesForTextInput(std::string_view utf8) {
    std::string codes;
    for (std::size_t i = 0; i < utf8.size();) {
        bool valid = false;
        const char32_t c = nextCharacter(utf8, i, valid);
        if (!valid) continue;
        const int code = unicodeToCp437Transliterated(c);
        if (code >= 0) codes.push_back(static_cast<char>(code));
    }
    return codes;
}
