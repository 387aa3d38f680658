// The colours for paper: white ground, black for white, and every other colour a tone of
// its own hue that reads on white.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/graphics/palettes.h"

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const Rgb& c) {
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastOnWhite(const Rgb& c) { return 1.05 / (luminance(c) + 0.05); }

// The hue in degrees, or -1 for a grey.
double hue(const Rgb& c) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high == low) return -1;
    const double d = high - low;
    double h = high == r   ? std::fmod((g - b) / d, 6.0)
               : high == g ? (b - r) / d + 2
                           : (r - g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

TEST(PaperPalette, EveryInkReadsOnWhiteInItsOwnHue) {
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    EXPECT_EQ(std::make_tuple(paperPalette[0].r, paperPalette[0].g, paperPalette[0].b),
              std::make_tuple(white.r, white.g, white.b));
    EXPECT_EQ(std::make_tuple(paperPalette[15].r, paperPalette[15].g, paperPalette[15].b),
              std::make_tuple(black.r, black.g, black.b));
    std::set<int> seen;
    for (std::size_t i = 0; i < paperPalette.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(i));
        const Rgb& paper = paperPalette[i];
        EXPECT_TRUE(seen.insert(paper.r << 16 | paper.g << 8 | paper.b).second) << "not distinct";
        if (i == 0) continue;
        EXPECT_GE(contrastOnWhite(paper), 3.0);
        if (i == 15) continue;
        const double want = hue(vgaPalette[i]), got = hue(paper);
        if (want < 0) {
            EXPECT_EQ(got, -1) << "a grey stays grey";
        } else {
            const double apart = std::abs(want - got);
            EXPECT_LT(std::min(apart, 360 - apart), 2.0) << "hue " << got << " for " << want;
        }
    }
}

TEST(PaperPalette, ScreenColoursShowIndexZeroAsTheBackground) {
    Surface surface;
    surface.background = 9;
    const Palette screen = pictureColours(surface, PictureColours::Screen);
    EXPECT_EQ(screen[0].b, vgaPalette[9].b);
    EXPECT_EQ(screen[0].r, vgaPalette[9].r);
    EXPECT_EQ(screen[9].r, vgaPalette[9].r);
    EXPECT_EQ(screen[4].r, vgaPalette[4].r);
    // Paper ignores the background: index 0 is the paper itself.
    EXPECT_EQ(pictureColours(surface, PictureColours::Paper)[0].g, 255);
}

}  // namespace
