// Start-up, the title screen, the start page's frames and the two ways out at the top.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/menu_state.h"
#include "platform/graphics/font.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

// Whether the text, centred both ways on (cx, cy) at the given size, lights (x, y).
bool textCovers(std::string_view text, int cx, int cy, int size, int x, int y) {
    const int width = static_cast<int>(text.size()) * glyphSize * size;
    const int height = glyphSize * size;
    const int left = cx - width / 2;
    const int top = cy - height / 2;
    if (x < left || x >= left + width || y < top || y >= top + height) return false;
    const int column = (x - left) / size;
    const int row = (y - top) / size;
    const auto code =
        static_cast<unsigned char>(text[static_cast<std::size_t>(column / glyphSize)]);
    const auto bits = fontGlyphs[code][static_cast<std::size_t>(row)];
    return ((bits >> (7 - column % glyphSize)) & 1) != 0;
}

// Every pixel of the text's box: the text's colour where a glyph is lit, else 0.
void expectTextLine(const Surface& s, std::string_view text, int cx, int cy, int colour) {
    const int half = static_cast<int>(text.size()) * glyphSize / 2;
    int mismatches = 0;
    for (int y = cy - 4; y < cy + 4; ++y)
        for (int x = cx - half; x < cx + half; ++x) {
            const int expected = textCovers(text, cx, cy, 1, x, y) ? colour : 0;
            if (s.at(x, y) != expected && mismatches++ < 5)
                ADD_FAILURE() << "\"" << text << "\" at (" << x << ", " << y
                              << "): " << int(s.at(x, y));
        }
    EXPECT_EQ(mismatches, 0);
}

TEST(StartupTest, TitleScreenShowsTheLayeredNameAndTheThreeLines) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted("");
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_EQ(run.snapshots.size(), 1u);
    const Surface& title = run.snapshots[0];
    EXPECT_EQ(title.background, 6);
    EXPECT_EQ(run.screenTitle, "tovra");

    // The yellow name lies over its red edge (up-left) and its dark grey shadow.
    int mismatches = 0;
    for (int y = 170; y < 310; ++y)
        for (int x = 10; x < 630; ++x) {
            int expected = 0;
            if (textCovers("TOVRA", 323, 243, 15, x, y)) expected = 8;
            if (textCovers("TOVRA", 317, 237, 15, x, y)) expected = 4;
            if (textCovers("TOVRA", 320, 240, 15, x, y)) expected = 14;
            if (title.at(x, y) != expected && mismatches++ < 5)
                ADD_FAILURE() << "name at (" << x << ", " << y << "): " << int(title.at(x, y));
        }
    EXPECT_EQ(mismatches, 0);

    expectTextLine(title, "Pro Intel Pentium 300, 64 MB RAM, Windows NT 4.00 nebo jen MS-DOS 7.00",
                   320, 22, 1);
    expectTextLine(title, "Stisknete prosim cokoliv pro pokracovani", 320, 470, 15);
    // The credits line: green, size 1, in its row and nowhere else.
    int green = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (title.at(x, y) == 2) {
                ++green;
                EXPECT_TRUE(y >= 7 && y < 15) << x << ", " << y;
            }
    EXPECT_GT(green, 100);
}

TEST(StartupTest, StartPageFramesTheSelectedIconLightRed) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted("x");
    ASSERT_EQ(run.snapshots.size(), 2u);
    const Surface& page = run.snapshots[1];
    EXPECT_EQ(page.background, 0);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.iconCount, 3);
    EXPECT_EQ(menu.selected, 0);

    for (int slot = 0; slot < 3; ++slot) {
        const int x = 32 + 96 * slot, y = 32;
        const int frame = slot == 0 ? 12 : 9;
        SCOPED_TRACE(slot);
        for (int i = 0; i <= 64; i += 8) {
            EXPECT_EQ(page.at(x + i, y), frame);
            EXPECT_EQ(page.at(x + i, y + 64), frame);
            EXPECT_EQ(page.at(x, y + i), frame);
            EXPECT_EQ(page.at(x + 64, y + i), frame);
        }
        EXPECT_EQ(page.at(x + 64, y + 64), frame);
        // A black gap inside the frame, the dark grey face inside the gap, the cleared
        // cell's margins beside the frame.
        EXPECT_EQ(page.at(x + 1, y + 1), 0);
        EXPECT_EQ(page.at(x + 63, y + 40), 0);
        EXPECT_EQ(page.at(x + 2, y + 2), 8);
        EXPECT_EQ(page.at(x + 62, y + 62), 8);
        EXPECT_EQ(page.at(x - 3, y + 30), 0);
        EXPECT_EQ(page.at(x + 67, y + 30), 0);
    }
    // No fourth icon.
    EXPECT_EQ(page.at(320, 32), 0);
    // The help key box in the corner.
    EXPECT_EQ(page.at(610, 449), 10);
    EXPECT_EQ(page.at(634, 473), 10);
    EXPECT_EQ(page.at(608, 460), 0);
    EXPECT_EQ(page.at(613, 452), 7);
}

TEST(StartupTest, RightOnTheTitleScreenSelectsOtevrit) {
    ScopedTempDir dir;
    // The title screen takes the 0; the scan code is the start page's first key.
    const ScriptedRun run = runScripted(scriptKey::right);
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_EQ(run.snapshots.size(), 3u);
    EXPECT_EQ(menu.selected, 1);
    const Surface& page = run.snapshots.back();
    EXPECT_EQ(page.at(32, 60), 9);
    EXPECT_EQ(page.at(128, 60), 12);
    EXPECT_EQ(page.at(224, 60), 9);
}

TEST(StartupTest, KonecLeavesTheSteadyLineAndExitCodeZero) {
    ScopedTempDir dir;
    // Even right after a document was edited: into the colour page, one colour changed,
    // back twice, then Konec.
    const std::string keys = "x\r" + scriptKey::right + scriptKey::right + "\r" + scriptKey::right +
                             "\r" + scriptKey::home + "\r\r" + scriptKey::end + "\r";
    const ScriptedRun run = runScripted(keys);
    EXPECT_FALSE(run.scriptEnded);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.screenOpenAtEnd);
    EXPECT_EQ(run.totalDelay, 777u);
    // The blinking line was cleared away with the screen; the steady one stands at the top.
    EXPECT_EQ(run.console.rowText(1), "Konec programu ...");
    EXPECT_EQ(run.console.cells[0][0].colour, 7);
    EXPECT_EQ(run.console.cells[0][0].background, 0);
    for (int r = 2; r <= consoleRows; ++r) EXPECT_EQ(run.console.rowText(r), "") << r;
    EXPECT_EQ(run.console.row, 2);
}

TEST(StartupTest, WithoutAScreenTheMessageAndExitCodeOne) {
    ScopedTempDir dir;
    const ScriptedRun run = runScripted("x", false);
    EXPECT_FALSE(run.scriptEnded);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.snapshots.empty());
    EXPECT_EQ(run.console.rowText(1), "");
    EXPECT_EQ(run.console.rowText(2), "Nelze inicializovat EGAVGA.BGI");
    EXPECT_EQ(run.console.rowText(3), "");
}

TEST(StartupTest, EveryRunStartsFromAZeroedState) {
    ScopedTempDir dir;
    // The first run ends with Enter in lastKey; the next must not take it for a choice.
    ASSERT_EQ(runScripted("x" + scriptKey::end + "\r").exitCode, 0);
    const ScriptedRun second = runScripted("x");
    EXPECT_TRUE(second.scriptEnded);
    EXPECT_EQ(second.snapshots.size(), 2u);
    EXPECT_EQ(menu.page, MenuPage::StartPage);
    EXPECT_EQ(menu.selected, 0);
    EXPECT_EQ(second.console.rowText(1), "");
}

}  // namespace
