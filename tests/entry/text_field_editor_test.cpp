/*
 * Feeds scripted keys to editTextField and checks the text it hands back and the pixels it draws.
 * The EditCase table covers both input modes through one test body, which sets freeTextInput
 * before the editor runs. The screen tests read snapshots instead, one for each wait for a key, so
 * shots[n] shows the field after n keys.
 */
#include "entry/text_field_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/graphics.h"
#include "support/case_name.h"
#include "support/entry_screen.h"

namespace {

using namespace scriptKey;

// With freeInput false, typing is limited to the formula alphabet; oldText is what the field holds
// on entry, and expected what the caller finds in it afterwards.
struct EditCase {
    const char* name;
    bool freeInput;
    std::string oldText;
    std::string keys;
    std::string expected;
};

class EditTextFieldTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditTextFieldTest, GivesTheText) {
    const EditCase& c = GetParam();
    ScriptedScreen screen(c.keys);
    freeTextInput = c.freeInput;
    Text40 text;
    text.assign(c.oldText);
    // Stops here if the editor still wants keys, since the text would not be final; allKeysUsed
    // below catches the opposite, an editor that left early.
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { editTextField(text); })) << c.name;
    EXPECT_EQ(text.str(), c.expected) << c.name;
    EXPECT_TRUE(screen.allKeysUsed()) << c.name;
}

const std::string forty(40, 'a');

// The new text starts empty and replaces the old only on Enter. A two-part key arrives as 0 and a
// letter: the 0 is dropped and the letter counts as typed, so Down adds P in both modes, while H,
// K, M and ";" from Up, Left, Right and F1 are outside the formula alphabet. At 40 characters a
// further "b" is lost, so Backspace removes the last "a" and "z" takes its place.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditTextFieldTest,
    testing::Values(
        EditCase{"Enter first empties the text", true, "Titul", enter, ""},
        EditCase{"Esc keeps the old text", true, "Titul", "abc" + escape, "Titul"},
        EditCase{"typed text replaces the old", true, "Titul", "Graf 1" + enter, "Graf 1"},
        EditCase{"every code from 32 up in free mode", true, "", "~ \xdb\xff" + enter,
                 "~ \xdb\xff"},
        EditCase{"control codes are ignored in free mode", true, "", "a\x01\t\x1f" + enter, "a"},
        EditCase{"40 characters, then no more", true, "", forty + "bcd" + enter, forty},
        EditCase{"Backspace removes the 40th, then one more fits", true, "",
                 forty + "b" + backspace + "z" + enter, std::string(39, 'a') + "z"},
        EditCase{"Backspace on empty does nothing", true, "x", backspace + backspace + "q" + enter,
                 "q"},
        EditCase{"Backspace in formula mode", false, "x", "x+1" + backspace + "2" + enter, "x+2"},
        EditCase{"formula mode refuses s and n", false, "x", "sin(x)" + enter, "i(x)"},
        EditCase{"formula mode takes its alphabet", false, "x", "():^*+,-./09XSCTALPEOix" + enter,
                 "():^*+,-./09XSCTALPEOix"},
        EditCase{"formula mode refuses ; and other letters", false, "x", ";abBzZ <" + enter, ""},
        EditCase{"Down adds P in free mode", true, "", down + enter, "P"},
        EditCase{"Down adds P in formula mode", false, "", down + enter, "P"},
        EditCase{"Delete adds S in free mode", true, "", del + enter, "S"},
        EditCase{"Delete adds S in formula mode", false, "", del + enter, "S"},
        EditCase{"Up, Left, Right, F1 add letters in free mode", true, "",
                 up + left + right + f1 + enter, "HKM;"},
        EditCase{"Up, Left, Right, F1 add nothing in formula mode", false, "",
                 up + left + right + f1 + enter, ""}),
    CaseName());

// The divider takes the drawing colour of the moment: white with the first panel, the
// brown of the old text after the first key, the black of the new text after that.
TEST(EditTextFieldScreenTest, DividerFollowsTheLastTextColour) {
    ScriptedScreen screen("ab" + enter);
    Text40 text;
    text.assign("Old");
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { editTextField(text); }));
    const auto& shots = screen.backend().snapshots();
    // One wait each before a, b and Enter. Formula mode would refuse both letters, so the colours
    // here depend on free mode.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].at(157, 240), 15);
    EXPECT_EQ(shots[1].at(157, 240), 6);
    EXPECT_EQ(shots[2].at(157, 240), 0);
    // Frame white, panel light grey.
    EXPECT_EQ(shots[2].at(156, 218), 15);
    EXPECT_EQ(shots[2].at(484, 262), 15);
    EXPECT_EQ(shots[2].at(157, 219), 0);
    EXPECT_EQ(shots[2].at(158, 220), 7);
    EXPECT_EQ(shots[2].at(482, 260), 7);
    const Surface before = shots[2];
    EXPECT_TRUE(showsText(before, 320, 229, "Old", 6));
    EXPECT_TRUE(showsText(before, 320, 252, "ab", 0));
}

TEST(EditTextFieldScreenTest, ClearsTheScreenOnReturn) {
    ScriptedScreen screen("a" + enter);
    Text40 text;
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { editTextField(text); }));
    const Surface& now = screenSurface();
    for (int y = 210; y < 270; ++y)
        for (int x = 150; x < 490; ++x) ASSERT_EQ(now.at(x, y), 0) << x << "," << y;
}

// A title of exactly 40 characters stays inside the panel: x 160 to 479.
TEST(EditTextFieldScreenTest, FortyCharactersFitThePanel) {
    // Code DB is a solid block, so the outermost pixels of the text are lit: 40 characters of 8
    // pixels make 320, centred on x 320.
    ScriptedScreen screen(std::string(40, '\xdb') + enter);
    Text40 text;
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { editTextField(text); }));
    const Surface& shot = screen.lastShot();
    EXPECT_EQ(shot.at(160, 252), 0);
    EXPECT_EQ(shot.at(479, 252), 0);
    EXPECT_EQ(shot.at(159, 252), 7);
    EXPECT_EQ(shot.at(480, 252), 7);
}

}  // namespace
