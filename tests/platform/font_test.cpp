#include <gtest/gtest.h>

#include <set>

#include "platform/font.h"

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
