#pragma once
// Code page 437, the character set of the programs' texts and keys, and Unicode.

#include <string>

// The Unicode character a code shows; codes below 128 are ASCII (control codes stay
// control codes).
char32_t cp437ToUnicode(unsigned char code);
// The code of a printable Unicode character, or -1 when the code page has none. Control
// characters give -1: keys like Enter come from key events, not from text.
int unicodeToCp437(char32_t character);
void appendUtf8(std::string& out, char32_t character);
