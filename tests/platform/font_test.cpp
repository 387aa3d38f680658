#include <gtest/gtest.h>

#include <set>

#include "platform/graphics/font.h"

namespace {

bool pixel(const Glyph& g, int column, int row) {
    return ((g[static_cast<std::size_t>(row)] >> (7 - column)) & 1) != 0;
}

bool blank(const Glyph& g) {
    for (const auto row : g)
        if (row != 0) return false;
    return true;
}

TEST(FontTest, BlanksAndTheSolidBlock) {
    EXPECT_TRUE(blank(fontGlyphs[0]));
    EXPECT_TRUE(blank(fontGlyphs[' ']));
    EXPECT_TRUE(blank(fontGlyphs[255]));
    for (const auto row : fontGlyphs[219]) EXPECT_EQ(row, 0xFF);
}

TEST(FontTest, EveryOtherCodeHasAPicture) {
    for (int code = 1; code < 255; ++code) {
        if (code == ' ') continue;
        EXPECT_FALSE(blank(fontGlyphs[static_cast<std::size_t>(code)])) << "code " << code;
    }
}

// The single-line box pieces: a full-width bar across some row, and a stem in some
// column running to the top edge, the bottom edge or both.
struct BoxPiece {
    int code;
    bool up, down, left, right;
};

TEST(FontTest, BoxPiecesReachTheEdgesTheyJoin) {
    // clang-format off
    const BoxPiece pieces[] = {
        {193, true, false, true, true},   // stem up
        {194, false, true, true, true},   // stem down
        {197, true, true, true, true},    // cross
        {196, false, false, true, true},  // horizontal
        {179, true, true, false, false},  // vertical
        {192, true, false, false, true},  // corner up and right
        {217, true, false, true, false},  // corner up and left
    };
    // clang-format on
    for (const BoxPiece& p : pieces) {
        const Glyph& g = fontGlyphs[static_cast<std::size_t>(p.code)];
        bool top = false, bottom = false, left = false, right = false;
        for (int i = 0; i < 8; ++i) {
            top = top || pixel(g, i, 0);
            bottom = bottom || pixel(g, i, 7);
            left = left || pixel(g, 0, i);
            right = right || pixel(g, 7, i);
        }
        EXPECT_EQ(top, p.up) << p.code;
        EXPECT_EQ(bottom, p.down) << p.code;
        EXPECT_EQ(left, p.left) << p.code;
        EXPECT_EQ(right, p.right) << p.code;
    }
    // The horizontal bar of 193, 194 and 197 lies on the same row as that of 196.
    for (std::size_t row = 0; row < 8; ++row) {
        if (fontGlyphs[196][row] != 0xFF) continue;
        for (const std::size_t code : {193u, 194u, 197u})
            EXPECT_EQ(fontGlyphs[code][row], 0xFF) << code;
    }
}

TEST(FontTest, DoubleLinesHaveTwoStrokes) {
    // 205 is two full rows with a gap between them.
    int fullRows = 0;
    for (const auto row : fontGlyphs[205]) {
        if (row == 0xFF)
            ++fullRows;
        else
            EXPECT_EQ(row, 0);
    }
    EXPECT_EQ(fullRows, 2);
    // 186 is the same on every row, and each row has two separate runs of pixels.
    for (const auto row : fontGlyphs[186]) {
        EXPECT_EQ(row, fontGlyphs[186][0]);
        int runs = 0;
        for (int column = 0; column < 8; ++column)
            if ((row >> (7 - column) & 1) && (column == 0 || !(row >> (8 - column) & 1))) ++runs;
        EXPECT_EQ(runs, 2);
    }
    // The double corners and crosses are not their single-line relatives.
    const int pairs[][2] = {{201, 218}, {187, 191}, {200, 192}, {188, 217}, {206, 197}, {202, 193}};
    for (const auto& [doubled, single] : pairs)
        EXPECT_NE(fontGlyphs[static_cast<std::size_t>(doubled)],
                  fontGlyphs[static_cast<std::size_t>(single)])
            << doubled;
}

TEST(FontTest, LettersAndDigitsAreDistinct) {
    std::set<Glyph> seen;
    for (int code = '0'; code <= '9'; ++code)
        seen.insert(fontGlyphs[static_cast<std::size_t>(code)]);
    for (int code = 'A'; code <= 'Z'; ++code)
        seen.insert(fontGlyphs[static_cast<std::size_t>(code)]);
    for (int code = 'a'; code <= 'z'; ++code)
        seen.insert(fontGlyphs[static_cast<std::size_t>(code)]);
    EXPECT_EQ(seen.size(), 10u + 26u + 26u);
}

TEST(FontTest, GreekLettersAreDistinct) {
    // 224-238: alpha, sharp s, Gamma, pi, Sigma, sigma, mu, tau, Phi, Theta, Omega,
    // delta, infinity, phi, epsilon.
    std::set<Glyph> seen;
    for (std::size_t code = 224; code <= 238; ++code) seen.insert(fontGlyphs[code]);
    EXPECT_EQ(seen.size(), 15u);
}

TEST(FontTest, ControlCodesShowThePcPictures) {
    // The up and down arrows are mirror images of each other top to bottom.
    const Glyph& up = fontGlyphs[24];
    const Glyph& down = fontGlyphs[25];
    for (std::size_t row = 0; row < 7; ++row) EXPECT_EQ(up[row], down[6 - row]) << row;
    // The right and left arrows mirror each other left to right.
    const Glyph& right = fontGlyphs[26];
    const Glyph& left = fontGlyphs[27];
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(pixel(right, column, row), pixel(left, 6 - column, row))
                << row << "," << column;
}

}  // namespace

namespace {

bool textPixel(const TextGlyph& g, int column, int row) {
    return ((g[static_cast<std::size_t>(row)] >> (7 - column)) & 1) != 0;
}

TEST(TextFontTest, BlanksBlocksAndEveryOtherCode) {
    for (const int code : {0, 32, 255})
        for (const auto row : textModeGlyphs[static_cast<std::size_t>(code)]) EXPECT_EQ(row, 0);
    for (const auto row : textModeGlyphs[219]) EXPECT_EQ(row, 0xFF);
    // The half blocks: lower, left, right, upper.
    for (int row = 0; row < textGlyphHeight; ++row) {
        const auto r = static_cast<std::size_t>(row);
        EXPECT_EQ(textModeGlyphs[220][r], row >= 8 ? 0xFF : 0x00) << row;
        EXPECT_EQ(textModeGlyphs[221][r], 0xF0) << row;
        EXPECT_EQ(textModeGlyphs[222][r], 0x0F) << row;
        EXPECT_EQ(textModeGlyphs[223][r], row < 8 ? 0xFF : 0x00) << row;
    }
    for (int code = 1; code < 255; ++code) {
        if (code == ' ') continue;
        bool any = false;
        for (const auto row : textModeGlyphs[static_cast<std::size_t>(code)]) any = any || row != 0;
        EXPECT_TRUE(any) << "code " << code;
    }
}

// Box pieces side by side or one above the other continue each other's lines exactly.
TEST(TextFontTest, BoxPiecesMeetTheirNeighbours) {
    struct Join {
        int first, second;
    };
    // clang-format off
    const Join sideBySide[] = {
        {196, 196}, {196, 197}, {196, 210}, {210, 196},  // single horizontal lines
        {205, 205}, {205, 203}, {203, 205}, {201, 205}, {205, 187}, {205, 216}, {216, 205},
        {204, 205}, {205, 185}, {205, 206}, {206, 205}, {200, 205}, {205, 188},  // double
    };
    const Join aboveBelow[] = {
        {179, 179}, {179, 197}, {179, 216}, {216, 179},  // single vertical lines
        {186, 186}, {186, 206}, {206, 186}, {201, 186}, {186, 200}, {186, 215}, {215, 186},
        {203, 186}, {186, 202}, {187, 186}, {186, 188}, {186, 185}, {204, 186},  // double
    };
    // clang-format on
    for (const Join& j : sideBySide) {
        const TextGlyph& left = textModeGlyphs[static_cast<std::size_t>(j.first)];
        const TextGlyph& right = textModeGlyphs[static_cast<std::size_t>(j.second)];
        int lit = 0;
        for (int row = 0; row < textGlyphHeight; ++row) {
            EXPECT_EQ(textPixel(left, 7, row), textPixel(right, 0, row))
                << j.first << " beside " << j.second << ", row " << row;
            lit += textPixel(left, 7, row) ? 1 : 0;
        }
        EXPECT_GT(lit, 0) << j.first << " beside " << j.second;
    }
    // The double lines are two strokes, not the single line the console font offers.
    int doubleRows = 0;
    for (int row = 0; row < textGlyphHeight; ++row)
        doubleRows += textPixel(textModeGlyphs[205], 0, row) ? 1 : 0;
    EXPECT_EQ(doubleRows, 2);
    int strokeStarts = 0;
    for (int column = 0; column < 8; ++column)
        strokeStarts += textPixel(textModeGlyphs[186], column, 0) &&
                                (column == 0 || !textPixel(textModeGlyphs[186], column - 1, 0))
                            ? 1
                            : 0;
    EXPECT_EQ(strokeStarts, 2);
    for (const Join& j : aboveBelow) {
        const TextGlyph& top = textModeGlyphs[static_cast<std::size_t>(j.first)];
        const TextGlyph& bottom = textModeGlyphs[static_cast<std::size_t>(j.second)];
        EXPECT_NE(top[15], 0) << j.first << " above " << j.second;
        EXPECT_EQ(top[15], bottom[0]) << j.first << " above " << j.second;
    }
}

}  // namespace
