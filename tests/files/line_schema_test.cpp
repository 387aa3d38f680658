/*
 * Tables of cases for isGoodLine, which judges one line of text by its type, and for lineSchema,
 * which gives the type for each line number. Both tests walk their table and print the row on
 * failure, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/document_format.h"

namespace {

struct LineCase {
    LineType type;
    const char* line;
    // The expected verdict on the form alone: a line can be good and still hold no usable value,
    // such as "-" for Cislo.
    bool good;
};

// For Cislo a minus counts only in first place and digits fill the rest, which may be missing. For
// Data the first "." must be at position 3, counted from 1: "12.5E+0001" passes, while a blank in
// front moves the point to 4 and fails. After it the line needs a digit, a capital E, a sign and a
// digit. Funkce takes a fixed set of characters and does not look at their order.
TEST(LineCheck, RulesPerType) {
    // clang-format off
    const LineCase cases[] = {
        {LineType::Cislo, "-12", true},
        {LineType::Cislo, "0", true},
        {LineType::Cislo, "55000", true},
        {LineType::Cislo, "", true},   // no bad character
        {LineType::Cislo, "-", true},
        {LineType::Cislo, "+5", false},
        {LineType::Cislo, " 5", false},
        {LineType::Cislo, "5 ", false},
        {LineType::Cislo, "1-2", false},
        {LineType::Cislo, "--1", false},
        {LineType::Cislo, "1.0", false},
        {LineType::Logika, "TRUE", true},
        {LineType::Logika, "FALSE", true},
        {LineType::Logika, "true", false},
        {LineType::Logika, "True", false},
        {LineType::Logika, "TRUE ", false},
        {LineType::Logika, "", false},
        {LineType::Logika, "1", false},
        {LineType::Text, "", true},
        {LineType::Text, "anything at all, \x01 and \"quotes\"", true},
        {LineType::Konec, "", true},
        {LineType::Konec, " ", false},
        {LineType::Konec, "x", false},
        {LineType::Funkce, "COS(x)*2.5+EXP(x^2)-Pi/3,5:LOT", true},
        {LineType::Funkce, "()*+,-./0123456789:ACELOPSTX^ix", true},
        {LineType::Funkce, "", true},
        {LineType::Funkce, "x + 1", false},  // a blank
        {LineType::Funkce, "sin(x)", false}, // small letters other than i and x
        {LineType::Funkce, "SIN(x)", false}, // capitals outside the alphabet
        {LineType::Funkce, "Pi;x", false},
        {LineType::Funkce, "y", false},
        {LineType::Funkce, "B", false},
        {LineType::Data, " 1.5E+0001", true},
        {LineType::Data, "-3.0E-1", true},
        {LineType::Data, " 0.00000000000000E+0000", true},
        {LineType::Data, "+-.1E+1", true},   // the check does not ask for a number
        {LineType::Data, " 12.5E+0001", false}, // "." at position 4
        {LineType::Data, "12.5E+0001", true},   // "." at position 3
        {LineType::Data, "1.5E+0001", false},  // "." at position 2
        {LineType::Data, " 1.5", false},       // no exponent
        {LineType::Data, " 1.5e+0001", false}, // small "e"
        {LineType::Data, " 1.5E0001", false},  // no sign in the exponent
        {LineType::Data, " 1.E+1", false},     // no digit before "E"
        {LineType::Data, " 1.5E+", false},     // no digit after the sign
        {LineType::Data, " 1.5E+1.", true},    // only the first "." is placed
        {LineType::Data, " 1.5E+1x", false},
        {LineType::Data, "", false},
    };
    // clang-format on
    for (const LineCase& c : cases)
        EXPECT_EQ(isGoodLine(c.type, c.line), c.good)
            << lineTypeWord(c.type) << " \"" << c.line << '"';
}

TEST(LineSchema, TypesOfChosenLinesAndTheirWords) {
    struct Entry {
        int line;
        const char* word;
    };
    // clang-format off
    const Entry entries[] = {
        {1, "Cislo"},    {7, "Cislo"},    {8, "Logika"},  {14, "Logika"}, {15, "Cislo"},  {25, "Cislo"},
        {26, "Text"},    {27, "Logika"},  {28, "Text"},   {31, "Text"},   {32, "Cislo"},  {36, "Logika"},
        {46, "Logika"},  {47, "Cislo"},   {67, "Logika"}, {77, "Cislo"},  {87, "Logika"}, {97, "Cislo"},
        {98, "Logika"},  {99, "Cislo"},   {149, "Cislo"}, {150, "Funkce"}, {159, "Funkce"}, {160, "Cislo"},
        {170, "Data"},   {369, "Data"},   {370, "Logika"}, {379, "Logika"}, {380, "Cislo"}, {459, "Cislo"},
        {460, "Data"},   {469, "Data"},   {470, "Konec"},
    };
    // clang-format on
    for (const Entry& e : entries)
        EXPECT_EQ(lineTypeWord(lineSchema[static_cast<std::size_t>(e.line - 1)]), e.word)
            << "line " << e.line;
}

}  // namespace
