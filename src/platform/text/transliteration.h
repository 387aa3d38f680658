#pragma once
// Typed characters in code page 437. A character the code page has is its code; one it
// lacks is spelled with the code page's letters by the C library's transliteration
// (č to c, Ř to R, € to EUR), so that Czech letters typed on today's keyboards become
// the letters without diacritics of the program's texts. A character with no
// transliteration gives nothing.

#include <string>

// The codes of one typed character: none, one, or several for a transliteration like
// EUR. Never a control code.
std::string cp437ForTypedCharacter(char32_t character);
