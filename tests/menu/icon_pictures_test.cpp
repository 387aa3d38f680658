/*
 * Paints one icon on a headless screen and compares it with a second screen on which only the
 * expected elements are drawn. icon() and expected() both start from freshCell() and return a copy
 * of the screen, so a difference comes from what was drawn after it. Tests compare chosen colours
 * through layer() where the icon has other artwork, and whole boxes through region() where each
 * pixel counts. The inputs are the global document and menu, so a test sets its document fields
 * before it calls icon().
 */
#include "menu/icon_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"
#include "support/headless_screen.h"

namespace {

// The icon under test stands in the second row, third column of the grid.
constexpr int X = 224;
constexpr int Y = 128;

struct Box {
    int left, top, right, bottom;  // inclusive
};

constexpr Box face{X + 2, Y + 2, X + 62, Y + 62};
// The label band: twelve 8-pixel blocks centred on (X + 32, Y + 72), with the "Pozadi"
// band's reach.
constexpr Box labelBand{X - 16, Y + 64, X + 79, Y + 79};

using Pixels = std::vector<std::tuple<int, int, int>>;

// The pixels of the box whose index is one of colours.
Pixels layer(const Surface& surface, Box box, const std::set<int>& colours) {
    // Pixels are gathered row by row with their colour, so two layers are equal only if the same
    // places hold the same colours.
    Pixels result;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
            if (colours.count(surface.at(x, y)) != 0) result.emplace_back(x, y, surface.at(x, y));
    return result;
}

// Every pixel of the box.
Pixels region(const Surface& surface, Box box) {
    Pixels result;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) result.emplace_back(x, y, surface.at(x, y));
    return result;
}

// Justification is not set here: x and y are the centre of the text only while the page's centred
// setting is in force, so call this after freshCell().
void text(int x, int y, const std::string& s, int colour, int size = 1) {
    settextstyle(0, HORIZ_DIR, size);
    setcolor(colour);
    outtextxy(x, y, s);
}

class IconPictureTest : public ::testing::Test {
  protected:
    // A failed ASSERT here skips the test body, but GoogleTest still calls TearDown.
    void SetUp() override {
        ASSERT_TRUE(openHeadlessScreen(backend));
        resetDocument();
    }
    void TearDown() override { closeHeadlessScreen(); }

    // A page screen with the dark grey face drawn, as the icon painter leaves it.
    static void freshCell() {
        beginPageScreen();
        setfillstyle(1, 8);
        bar(face.left, face.top, face.right, face.bottom);
    }
    static Surface icon(MenuPage page, int slot) {
        freshCell();
        // The painter is given only a position; page and slot reach it through the global menu,
        // which keeps these values after the call.
        menu.page = page;
        menu.paintIndex = static_cast<std::uint8_t>(slot);
        drawIconPicture(X, Y);
        return screenSurface();
    }
    // What the same cell shows when only the expected elements are drawn on it.
    static Surface expected(const std::function<void()>& draw) {
        freshCell();
        draw();
        return screenSurface();
    }

    // A member of the fixture, so it still exists when TearDown closes the screen.
    ScriptBackend backend{""};
};

TEST_F(IconPictureTest, AxisRowPositionShowsThreeDigitsRedUnderLightRedCopy) {
    const struct {
        std::int16_t row;
        const char* digits;
        int axisRow;  // y + 8 + R(row / 10), halves to even
    } cases[] = {
        {5, "005", 8}, {15, "015", 10}, {25, "025", 10}, {240, "240", 32}, {479, "479", 56}};
    // Halves show the rounding: 15 / 10 = 1.5 goes up to 2 and 25 / 10 = 2.5 goes down to 2, so
    // both rows put the line at Y + 10.
    for (const auto& c : cases) {
        document.xAxisY = c.row;
        const Surface shown = icon(MenuPage::AxisPage, 1);
        const Surface want = expected([&] {
            text(X + 12, Y + 56, c.digits, 4);
            text(X + 13, Y + 57, c.digits, 12);
        });
        // Three 8-pixel digits centred on X + 12 begin at X, two pixels left of the face, so the
        // box has to reach beyond it.
        const Box value{X - 4, Y + 48, X + 30, Y + 63};
        EXPECT_EQ(layer(shown, value, {4, 12}), layer(want, value, {4, 12})) << c.row;
        // White on this row and not on the rows next to it pins the axis line to one exact row.
        EXPECT_EQ(shown.at(X + 44, Y + c.axisRow), 15) << c.row;
        EXPECT_NE(shown.at(X + 44, Y + c.axisRow - 1), 15) << c.row;
        EXPECT_NE(shown.at(X + 44, Y + c.axisRow + 1), 15) << c.row;
    }
}

TEST_F(IconPictureTest, SpacingShowsStrippedDigitsInLightGreen) {
    // The last three digits count, without leading zeros: 1024 gives "024" and shows "24", while
    // 1000 gives "000" and shows nothing.
    const struct {
        std::uint16_t spacing;
        const char* shown;
    } cases[] = {{24, "24"}, {5, "5"}, {319, "319"}, {1000, ""}, {0, ""}, {1024, "24"}};
    for (const auto& c : cases) {
        document.xPlusSpacing = c.spacing;
        const Surface shown = icon(MenuPage::LayoutPage, 1);
        const Surface want = expected([&] { text(X + 32, Y + 56, c.shown, 10); });
        EXPECT_EQ(layer(shown, face, {10}), layer(want, face, {10})) << c.spacing;
        // Equal layers alone would also pass if both screens had drawn the same stray pixels for
        // an empty string.
        if (c.shown[0] == '\0') {
            EXPECT_TRUE(layer(shown, face, {10}).empty()) << c.spacing;
        }
    }
}

TEST_F(IconPictureTest, PrecisionSizeFollowsItsValue) {
    // The values stand on both sides of each change of size: up to 99 size 3, up to 999 size 2,
    // from 1000 size 1.
    const struct {
        std::int32_t precision;
        const char* shown;
        int size;
    } cases[] = {{1, "1", 3},     {99, "99", 3},     {100, "100", 2},
                 {999, "999", 2}, {1000, "1000", 1}, {55000, "55000", 1}};
    for (const auto& c : cases) {
        document.precision = c.precision;
        const Surface shown = icon(MenuPage::CurvePage, 8);
        const Surface want = expected([&] {
            // The blue copy goes first, because the red digits must win where the two overlap.
            text(X + 33, Y + 33, c.shown, 1, c.size);
            text(X + 32, Y + 32, c.shown, 4, c.size);
        });
        EXPECT_EQ(layer(shown, face, {1, 4}), layer(want, face, {1, 4})) << c.precision;
    }
}

TEST_F(IconPictureTest, LineColourStarIsEdgedInTheOppositeColour) {
    for (const int colour : {15, 4, 1}) {
        document.curves[1].lineColour = static_cast<Colour>(colour);
        const Surface shown = icon(MenuPage::CurvePage, 14);
        const Surface want = expected([&] {
            // Four diagonal copies make the edge and the star is drawn over them. Colour 4 is
            // edged in 15 - 4 = 11, and white in black.
            for (const int dx : {-1, 1})
                for (const int dy : {-1, 1}) text(X + 32 + dx, Y + 32 + dy, "*", 15 - colour, 4);
            text(X + 32, Y + 32, "*", colour, 4);
            text(X + 32, Y + 72, "Barva cary", 15);
        });
        EXPECT_EQ(region(shown, face), region(want, face)) << colour;
        EXPECT_EQ(region(shown, labelBand), region(want, labelBand)) << colour;
    }
}

TEST_F(IconPictureTest, ColourLabelsAreDrawnInTheColourTheySet) {
    const struct {
        int slot;
        Colour DocumentState::*field;
        const char* label;
    } cases[] = {{1, &DocumentState::axisColour, "Osy"},
                 {2, &DocumentState::titleColour, "Nadpis"},
                 {3, &DocumentState::numberColour, "Cisla"},
                 {4, &DocumentState::labelColour, "Popisy"}};
    for (const auto& c : cases) {
        // With colour 0 the label is black on black, so the comparison then requires a band with
        // nothing visible in it.
        for (const int colour : {0, 5, 14}) {
            document.*c.field = static_cast<Colour>(colour);
            const Surface shown = icon(MenuPage::ColourPage, c.slot);
            const Surface want = expected([&] { text(X + 32, Y + 72, c.label, colour); });
            EXPECT_EQ(region(shown, labelBand), region(want, labelBand)) << c.label << colour;
        }
    }
}

TEST_F(IconPictureTest, BackgroundBandCarriesTheLabelInTheOppositeColour) {
    for (const int background : {15, 3, 0}) {
        document.backgroundColour = static_cast<Colour>(background);
        const Surface shown = icon(MenuPage::ColourPage, 5);
        const Surface want = expected([&] {
            // The bar must precede the text, which it would otherwise cover. Background 3 gives a
            // label in 15 - 3 = 12.
            setfillstyle(1, background);
            bar(X + 2, Y + 66, X + 64, Y + 76);
            text(X + 32, Y + 72, "Pozadi", 15 - background);
        });
        EXPECT_EQ(region(shown, labelBand), region(want, labelBand)) << background;
    }
}

TEST_F(IconPictureTest, SwitchesShowOnOrOff) {
    for (const Boolean on : {Boolean{1}, Boolean{0}}) {
        document.showXAxis = on;
        const char* word = on == 1 ? "ON" : "OFF";
        const Surface shown = icon(MenuPage::AxisPage, 3);
        const Surface want = expected([&] {
            // Here the shifted light copy lies on top, the reverse of the precision icon, so the
            // order of these two calls matters.
            text(X + 32, Y + 32, word, 4, 2);
            text(X + 33, Y + 33, word, 12, 2);
        });
        EXPECT_EQ(layer(shown, face, {4, 12}), layer(want, face, {4, 12})) << word;
    }
}

TEST_F(IconPictureTest, IntervalValueIsGreenOverLightGreen) {
    // The longest value, -100000, has seven characters, 56 pixels at size 1, and still fits the
    // 61-pixel face with its shifted copy.
    for (const std::int32_t value : {-10, 100000, -100000}) {
        document.curves[1].intervalXMinus = value;
        const std::string shownText = std::to_string(value);
        const Surface shown = icon(MenuPage::CurvePage, 10);
        const Surface want = expected([&] {
            text(X + 33, Y + 33, shownText, 10);
            text(X + 32, Y + 32, shownText, 2);
        });
        EXPECT_EQ(layer(shown, face, {2, 10}), layer(want, face, {2, 10})) << value;
    }
}

// "Y=A+B" is the only black text low on the "Funkce" face, centred on (x + 32, y + 56).
TEST_F(IconPictureTest, FormulaIconWritesItsSumLowInBlack) {
    const Surface shown = icon(MenuPage::CurvePage, 19);
    const Surface want = expected([] { text(X + 32, Y + 56, "Y=A+B", 0); });
    // The box stays inside the grey face; the black screen around it would otherwise be collected
    // as text.
    constexpr Box low{X + 6, Y + 46, X + 58, Y + 59};
    EXPECT_EQ(layer(shown, low, {0}), layer(want, low, {0}));
}

TEST_F(IconPictureTest, CurveOutsideTheArrayShowsCurveOne) {
    document.curves[1].markerSize = 7;
    document.curves[2].markerSize = 55;
    document.curveCount = 10;
    // All three numbers lie outside 1 to 10 and must fall back to curve 1. Its size 7 differs from
    // curve 2's 55, so the digits tell which curve was read.
    for (const std::uint8_t current : {std::uint8_t{0}, std::uint8_t{11}, std::uint8_t{255}}) {
        document.currentCurve = current;
        const Surface shown = icon(MenuPage::CurvePage, 4);
        const Surface want = expected([&] { text(X + 32, Y + 24, "7", 14, 2); });
        EXPECT_EQ(layer(shown, face, {14}), layer(want, face, {14})) << int{current};
    }
    document.currentCurve = 2;
    const Surface shown = icon(MenuPage::CurvePage, 4);
    const Surface want = expected([&] { text(X + 32, Y + 24, "55", 14, 2); });
    EXPECT_EQ(layer(shown, face, {14}), layer(want, face, {14}));
}

// The dotted waves of "Data" and "Vytvorit": each dot in the row nearest to its sine, a
// half to the even row, worked out here in long double.
TEST_F(IconPictureTest, WaveDotsStandInTheNearestRowOfTheirSine) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour.
    const auto nearestRow = [](long double v) { return static_cast<int>(std::nearbyint(v)); };
    const Surface data = icon(MenuPage::DocumentPage, 3);
    const int colours[4] = {12, 4, 9, 1};
    const Surface dataWant = expected([&] {
        // Later waves overwrite earlier ones where dots meet, so the drawing order is part of the
        // expected picture. Wave 3 at column 12 gives 4.5 * sin(2.4), about 3.04, hence row Y +
        // 33.
        for (int wave = 0; wave < 4; ++wave)
            for (int column = 12; column <= 58; column += 2) {
                const long double v =
                    (9.0L - wave * 1.5L) * std::sin((column - 12) * 0.16L + wave * 0.8L);
                putpixel(X + column, Y + 30 + nearestRow(v), colours[wave]);
            }
    });
    EXPECT_EQ(layer(data, face, {12, 4, 9, 1}), layer(dataWant, face, {12, 4, 9, 1}));

    const Surface create = icon(MenuPage::DocumentPage, 5);
    const Surface createWant = expected([&] {
        for (int column = 16; column <= 54; column += 2) {
            const int t = column - 14;
            putpixel(X + column, Y + 30 + nearestRow(8.0L * std::sin(t * 0.2L)), 15);
        }
    });
    // The pencil lies over the top right corner; the dots left of and below it.
    const auto besidePencil = [](Pixels pixels) {
        // Both pictures pass through this filter, so wave dots that the pencil may cover are not
        // compared.
        std::erase_if(pixels, [](const auto& p) {
            return std::get<0>(p) >= X + 34 && std::get<1>(p) <= Y + 31;
        });
        return pixels;
    };
    EXPECT_EQ(besidePencil(layer(create, face, {15})), besidePencil(layer(createWant, face, {15})));
}

// Every icon of every page: the old label is wiped, nothing is drawn outside the face
// and the label band, and the drawing state is left as the pages expect it.
TEST_F(IconPictureTest, EveryIconStaysInItsCellAndLeavesTheStateAsFound) {
    // Icons on each page, indexed by the numeric value of MenuPage.
    const int counts[6] = {3, 6, 9, 11, 24, 23};
    for (int page = 0; page < 6; ++page) {
        for (int slot = 0; slot < counts[page]; ++slot) {
            SCOPED_TRACE(testing::Message() << "page " << page << " slot " << slot);
            freshCell();
            // Colour 5 stands for the old label. The check for leftovers works only while no label
            // is itself drawn in 5 with the default document.
            setfillstyle(1, 5);
            bar(labelBand.left, Y + 68, labelBand.right, Y + 75);  // an old label
            menu.page = static_cast<MenuPage>(page);
            menu.paintIndex = static_cast<std::uint8_t>(slot);
            drawIconPicture(X, Y);
            const Surface& s = screenSurface();
            EXPECT_TRUE(layer(s, labelBand, {5}).empty());

            // The axis positions stand, as their values do, from the frame's column on.
            const bool positionValue = page == 3 && (slot == 1 || slot == 2);
            const int left = positionValue ? X : face.left;
            int outside = 0;
            for (int y = 0; y < screenHeight; ++y)
                for (int x = 0; x < screenWidth; ++x) {
                    const bool inFace =
                        x >= left && x <= face.right && y >= face.top && y <= face.bottom;
                    const bool inBand = x >= labelBand.left && x <= labelBand.right &&
                                        y >= labelBand.top && y <= labelBand.bottom;
                    // Stray pixels are counted rather than checked singly, so a bad icon gives one
                    // failure instead of thousands.
                    if (!inFace && !inBand && s.at(x, y) != 0) ++outside;
                }
            EXPECT_EQ(outside, 0);
            EXPECT_GT(
                layer(s, labelBand, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}).size(),
                0u);

            // Size 1 horizontal text centred both ways, solid lines one pixel thick.
            cleardevice();
            setcolor(15);
            // The full block fills its 8 by 8 cell, so centring on 100 lights 96 to 103. No text
            // style is set first: a size or justification left behind by the painter would move
            // these edges.
            outtextxy(100, 100, "\xDB");
            // This has to refer to the live screen, since the line drawn below is read through it.
            const Surface& probe = screenSurface();
            EXPECT_EQ(probe.at(96, 96), 15);
            EXPECT_EQ(probe.at(103, 103), 15);
            EXPECT_EQ(probe.at(95, 100), 0);
            EXPECT_EQ(probe.at(104, 100), 0);
            EXPECT_EQ(probe.at(100, 104), 0);
            line(200, 200, 300, 200);
            // Both ends are included, so a solid line lights 101 pixels; a dashed one would light
            // fewer, and a thick one would reach row 199 or 201.
            int lit = 0;
            for (int x = 200; x <= 300; ++x) lit += probe.at(x, 200) == 15;
            EXPECT_EQ(lit, 101);
            EXPECT_EQ(probe.at(250, 199), 0);
            EXPECT_EQ(probe.at(250, 201), 0);
        }
    }
}

TEST_F(IconPictureTest, LayoutPainterDoesNothingOnOtherPages) {
    freshCell();
    // A copy, not a reference, or the comparison would set the screen against itself.
    const Surface before = screenSurface();
    menu.page = MenuPage::CurvePage;
    // Slot 1 has a picture on the layout page, so an unchanged screen shows that the page decides,
    // not the slot.
    menu.paintIndex = 1;
    drawLayoutIconPicture(X, Y);
    EXPECT_EQ(region(screenSurface(), {0, 0, 639, 479}), region(before, {0, 0, 639, 479}));
}

}  // namespace
