#pragma once
// The letters (and the few signs) of Czech and Slovak keyboards that code page 437 lacks,
// spelled with its letters as the desktop's C library transliterates them: "č" is "c",
// "Ř" is "R", "€" is "EUR". For a C library that cannot transliterate (the browser
// build's); the desktop's tests check that the table says what its library says.

#include <span>
#include <string>
#include <string_view>

struct PlainLetter {
    char32_t character;
    std::string_view spelling;
};

// The whole table.
std::span<const PlainLetter> plainLetters();
// The spelling of a character of the table; empty for any other.
std::string plainLetterFor(char32_t character);
