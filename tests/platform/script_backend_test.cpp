#include "platform/script_backend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(2)), 0);
    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(3)), 'H');
    EXPECT_EQ(backend.waitForKey(surfaceWithPixel(4)), 13);
    EXPECT_EQ(backend.keysUsed(), 4u);
    EXPECT_THROW(backend.waitForKey(surfaceWithPixel(5)), ScriptEnded);
    EXPECT_THROW(backend.waitForKey(surfaceWithPixel(6)), ScriptEnded);

    ASSERT_EQ(backend.snapshots().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(backend.snapshots()[i].pixels[5], i + 1);

    backend.closeScreen();
    EXPECT_FALSE(backend.screenOpen());
}

TEST(ScriptBackendTest, HighBytesAreWholeCodes) {
    ScriptBackend backend("\xff\x80");
    Surface s;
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
