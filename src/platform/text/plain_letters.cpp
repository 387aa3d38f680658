/*
 * Looks characters up in a fixed table by linear search. Some letters appear in one case only: Á
 * is listed but á is not, because the code page has the small letter.
 */
#include "platform/text/plain_letters.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<PlainLetter, 33> table = {{
    {U'\u00C1', "A"}, {U'\u010C', "C"}, {U'\u010E', "D"}, {U'\u011A', "E"}, {U'\u00CD', "I"},
    {U'\u0139', "L"}, {U'\u013D', "L"}, {U'\u0147', "N"}, {U'\u00D3', "O"}, {U'\u00D4', "O"},
    {U'\u0154', "R"}, {U'\u0158', "R"}, {U'\u0160', "S"}, {U'\u0164', "T"}, {U'\u00DA', "U"},
    {U'\u016E', "U"}, {U'\u00DD', "Y"}, {U'\u017D', "Z"},
    {U'\u010D', "c"}, {U'\u010F', "d"}, {U'\u011B', "e"}, {U'\u013A', "l"}, {U'\u013E', "l"},
    {U'\u0148', "n"}, {U'\u0155', "r"}, {U'\u0159', "r"}, {U'\u0161', "s"}, {U'\u0165', "t"},
    {U'\u016F', "u"}, {U'\u00FD', "y"}, {U'\u017E', "z"},
    {U'\u20AC', "EUR"}, {U'\u2026', "..."},  // euro sign, ellipsis
}};
// clang-format on

}  // namespace

std::span<const PlainLetter> plainLetters() { return table; }

// Compares whole code points, so a letter followed by a separate combining accent is not matched.
// No spelling in the table is empty, so an empty result means the character is not listed.
std::string plainLetterFor(char32_t character) {
    for (const PlainLetter& letter : table) {
        if (letter.character == character) return std::string(letter.spelling);
    }
    return {};
}
