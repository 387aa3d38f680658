/*
 * Runs the scripted back end through its own calls, then through the keyboard services that read
 * from whichever back end is active. A script is a string of key codes handed out one per wait,
 * and a wait after the last code throws ScriptEnded. Each wait also records the screen it was
 * given, either as a snapshot or, once a final-screen callback is set, by calling that at the end
 * of the script. The keyboard tests must make a back end active first, and they check what was
 * read against the number of codes used.
 */
#include "platform/backends/script/script_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/keyboard.h"
#include "platform/runtime/halt.h"

namespace {

// Marks one pixel so that a screen can be recognised later among the snapshots.
Surface surfaceWithPixel(std::uint8_t colour) {
    Surface s;
    s.pixels[5] = colour;
    return s;
}

TEST(ScriptBackendTest, DeliversTheScriptAndSnapshotsEveryWait) {
    ScriptBackend backend(std::string("a") + scriptKey::up + "\r");
    EXPECT_TRUE(backend.openScreen("tovra"));
    EXPECT_TRUE(backend.screenOpen());
    EXPECT_EQ(backend.title(), "tovra");

    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(1)), 'a');
    // The up key is two codes, 0 and then 'H', so the three keys of this script take four waits.
    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(2)), 0);
    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(3)), 'H');
    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(4)), 13);
    EXPECT_EQ(backend.keysUsed(), 4u);
    EXPECT_THROW(backend.waitForKey(surfaceWithPixel(5)), ScriptEnded);
    EXPECT_THROW(backend.waitForKey(surfaceWithPixel(6)), ScriptEnded);

    // The two waits that threw left snapshots too: four codes read plus two failures make six.
    ASSERT_EQ(backend.snapshots().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(backend.snapshots()[i].pixels[5], i + 1);

    backend.closeScreen();
    EXPECT_FALSE(backend.screenOpen());
}

TEST(ScriptBackendTest, TheFinalScreenIsTakenInPlaceAndNothingIsKept) {
    ScriptBackend backend("ab");
    std::vector<const Surface*> taken;
    backend.takeFinalScreen([&](const Surface& screen) { taken.push_back(&screen); });
    const Surface first = surfaceWithPixel(1), last = surfaceWithPixel(2);
    EXPECT_EQ(backend.waitForKey(first), 'a');
    EXPECT_EQ(backend.waitForKey(first), 'b');
    EXPECT_TRUE(taken.empty());
    EXPECT_THROW(backend.waitForKey(last), ScriptEnded);
    ASSERT_EQ(taken.size(), 1u);
    // Comparing addresses shows that the callback got the caller's own surface and not a copy.
    EXPECT_EQ(taken[0], &last);
    EXPECT_TRUE(backend.snapshots().empty());
}

TEST(ScriptBackendTest, HighBytesAreWholeCodes) {
    ScriptBackend backend("\xff\x80");
    Surface s;
    // A signed char holding 0xff would come out as -1 if it were widened without care.
    EXPECT_EQ(backend.waitForKey(s), 255);
    EXPECT_EQ(backend.waitForKey(s), 128);
}

TEST(ScriptBackendTest, WithoutScreenOpeningFails) {
    ScriptBackend backend("", false);
    EXPECT_FALSE(backend.openScreen("curvedemo"));
    EXPECT_FALSE(backend.screenOpen());
}

TEST(ScriptBackendTest, DelaysOnlyAddUp) {
    ScriptBackend backend("x");
    Surface s;
    backend.delay(s, 250);
    backend.delay(s, 1000);
    EXPECT_EQ(backend.totalDelay(), 1250u);
    EXPECT_TRUE(backend.snapshots().empty());
    EXPECT_EQ(backend.keysUsed(), 0u);
}

}  // namespace

namespace {

// The keyboard services over the active back end.
class KeyboardTest : public ::testing::Test {
  protected:
    // The back ends are locals of the test bodies and are gone by now, so the active pointer must
    // not outlive them.
    void TearDown() override { setActiveBackend(nullptr); }
};

TEST_F(KeyboardTest, ReadKeyTakesOneCodeAtATime) {
    ScriptBackend backend("x" + scriptKey::f1);
    setActiveBackend(&backend);
    EXPECT_EQ(ReadKey(), 'x');
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(ReadKey(), ';');
    EXPECT_THROW(ReadKey(), ScriptEnded);
}

TEST_F(KeyboardTest, WithoutBackEndReadingAKeyEndsTheProgram) {
    setActiveBackend(nullptr);
    try {
        ReadKey();
        FAIL() << "ReadKey returned";
    } catch (const ProgramHalt& halt) {
        EXPECT_EQ(halt.exitCode, 1);
    }
}

TEST_F(KeyboardTest, DelayGoesToTheBackEnd) {
    ScriptBackend backend("");
    setActiveBackend(&backend);
    Delay(777);
    EXPECT_EQ(backend.totalDelay(), 777u);
}

TEST_F(KeyboardTest, UpCaseChangesOnlyLetters) {
    // The brace and the backquote are the neighbours of 'z' and 'a', so they catch a range that is
    // one too wide.
    const std::string from = "az AZ09{`@\x81\xe1";
    const std::string to = "AZ AZ09{`@\x81\xe1";
    for (std::size_t i = 0; i < from.size(); ++i)
        EXPECT_EQ(UpCase(static_cast<unsigned char>(from[i])), static_cast<unsigned char>(to[i]))
            << i;
}

TEST_F(KeyboardTest, ReadsALineUpToEnter) {
    struct Case {
        std::string keys;
        std::string line;
        // Counts codes, with erased ones and Enter included: "ab\bc\r" uses 5 for a line of two,
        // while "abc\rdef" stops at 4 and leaves "def" unread.
        std::size_t keysUsed;
    };
    // clang-format off
    const Case cases[] = {
        {"\r", "", 1},
        {"abc\rdef", "abc", 4},
        {"ab\bc\r", "ac", 5},
        {"\b\ba\r", "a", 4},
        {"a" + scriptKey::left + "b" + scriptKey::del + "\r", "ab", 7},  // two-part keys are no text
        {"x" + scriptKey::f1 + "\r", "x", 4},
        {"\xe1\t \r", "\xe1\t ", 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScriptBackend backend(c.keys);
        setActiveBackend(&backend);
        EXPECT_EQ(readKeyboardLine(), c.line) << c.keys;
        EXPECT_EQ(backend.keysUsed(), c.keysUsed) << c.keys;
    }
}

}  // namespace
