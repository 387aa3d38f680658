#pragma once
// Code page 437, the character set of the programs' texts and keys, and Unicode.

#include <cstddef>
#include <string>
#include <string_view>

// The Unicode character a code shows: 32 to 126 are ASCII, every other code its glyph
// (27 is U+2190, 7 U+2022, 10 U+25D9, 127 U+2302), so the result is never a control.
char32_t cp437ToUnicode(unsigned char code);
// The code of a printable Unicode character, or -1 when the code page has none. Control
// characters give -1: keys like Enter come from key events, not from text.
int unicodeToCp437(char32_t character);
void appendUtf8(std::string& out, char32_t character);
// Decodes the UTF-8 sequence at text[i] and moves i past it. A malformed byte is passed
// over alone and gives no character (valid is false): a stray continuation byte, a lead
// byte C0, C1 or F5 to FF, a sequence cut short, an overlong form, a UTF-16 surrogate
// (U+D800 to U+DFFF) and anything above U+10FFFF.
char32_t nextUtf8Character(std::string_view text, std::size_t& i, bool& valid);
