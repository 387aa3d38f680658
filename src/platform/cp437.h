#pragma once
// Code page 437, the character set of the programs' texts and keys, and Unicode.

#include <string>
#include <string_view>

// The Unicode character a code shows; codes below 128 are ASCII (control codes stay
// control codes).
char32_t cp437ToUnicode(unsigned char code);
// The code of a printable Unicode character, or -1 when the code page has none. Control
// characters give -1: keys like Enter come from key events, not from text.
int unicodeToCp437(char32_t character);
// As unicodeToCp437, but a letter the code page lacks becomes the letter without its
// accent (Czech and Slovak letters, as the texts are written: "č" types "c").
int unicodeToCp437Transliterated(char32_t character);
void appendUtf8(std::string& out, char32_t character);
// UTF-8 text (typed characters) as codes: unicodeToCp437Transliterated for each
// character, unmappable ones and broken UTF-8 dropped.
std::string codesForTextInput(std::string_view utf8);
