#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "demo/curve_demo.h"
#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"

namespace {

constexpr int white = 15, blue = 1, green = 2;

// Runs the demo on a script and keeps what it showed.
class CurveDemoTest : public ::testing::Test {
  protected:
    int run(const std::string& keys, bool screen = true) {
        backend = std::make_unique<ScriptBackend>(keys, screen);
        setActiveBackend(backend.get());
        resetConsole();
        return runCurveDemo();
    }
    void TearDown() override { setActiveBackend(nullptr); }
    const Surface& shown() { return backend->snapshots().front(); }
    std::unique_ptr<ScriptBackend> backend;
};

TEST_F(CurveDemoTest, DrawsTheThreeCurvesThroughTheirKnownPoints) {
    ASSERT_EQ(run("\r"), 0);
    EXPECT_EQ(backend->title(), "curvedemo");
    ASSERT_EQ(backend->snapshots().size(), 1u);
    const Surface& s = shown();
    EXPECT_EQ(s.background, 0);
    struct Point {
        int x, y, colour;
    };
    // clang-format off
    const Point points[] = {
        // cos: 240 - 50 cos(x / 10)
        {0, 190, white}, {31, 290, white}, {32, 290, white}, {63, 190, white},
        // sin, a line from (0, 240)
        {0, 240, blue}, {15, 190, blue}, {47, 290, blue},
        // arctan: 100 - 50 atan(x / 10)
        {0, 100, green}, {10, 61, green}, {639, 22, green},
    };
    // clang-format on
    for (const Point& p : points) EXPECT_EQ(s.at(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Rounding to the nearest: cos(3.0) = -0.98999 gives 289.4995, row 289, not 290.
    EXPECT_EQ(s.at(30, 289), white);
    EXPECT_EQ(s.at(30, 290), 0);
}

TEST_F(CurveDemoTest, CurvesStayInTheirBands) {
    ASSERT_EQ(run("\r"), 0);
    const Surface& s = shown();
    for (int x = 0; x < screenWidth; ++x) {
        int greens = 0;
        int whitesAndBlues = 0;
        for (int y = 0; y < screenHeight; ++y) {
            const int c = s.at(x, y);
            if (c == 0) continue;
            if (c == green) {
                ++greens;
                EXPECT_TRUE(y >= 22 && y <= 100) << x << "," << y;
            } else {
                ASSERT_TRUE(c == white || c == blue) << x << "," << y << ": " << c;
                ++whitesAndBlues;
                EXPECT_TRUE(y >= 190 && y <= 290) << x << "," << y;
            }
        }
        EXPECT_EQ(greens, 1) << x;
        EXPECT_GE(whitesAndBlues, 1) << x;
    }
}

TEST_F(CurveDemoTest, SineLineIsConnectedAndEndsAtTheLastColumn) {
    ASSERT_EQ(run("\r"), 0);
    const Surface& s = shown();
    // Each column's sine point is blue, and the line joins it to the previous one.
    long double previous = 240.0L;
    for (int x = 0; x < screenWidth; ++x) {
        const long double row =
            std::nearbyint(240.0L - 50.0L * std::sin(static_cast<long double>(x) / 10.0L));
        EXPECT_EQ(s.at(x, static_cast<int>(row)), blue) << x;
        const int low = static_cast<int>(std::min(row, previous));
        const int high = static_cast<int>(std::max(row, previous));
        int bluesBetween = 0;
        for (int y = low; y <= high; ++y)
            bluesBetween += (s.at(x, y) == blue || (x > 0 && s.at(x - 1, y) == blue));
        EXPECT_EQ(bluesBetween, high - low + 1) << x;
        previous = row;
    }
    // The sweep stopped at 639: the line's end, the current position, is the last point.
    EXPECT_EQ(getx(), 639);
    EXPECT_EQ(gety(), static_cast<Coord>(std::nearbyint(240.0L - 50.0L * std::sin(63.9L))));
}

TEST_F(CurveDemoTest, KeysBeforeEnterOnlyFormTheLine) {
    EXPECT_EQ(run("abc" + scriptKey::up + "\b 9\rzz"), 0);
    EXPECT_EQ(backend->keysUsed(), 9u);
    // The picture is the same at every key: nothing is drawn in reply to a key.
    for (const Surface& s : backend->snapshots()) EXPECT_TRUE(s.pixels == shown().pixels);

    // Without Enter the program keeps waiting.
    EXPECT_THROW(run("abc" + scriptKey::f1), ScriptEnded);
    EXPECT_EQ(backend->keysUsed(), 5u);
}

TEST_F(CurveDemoTest, WithoutAScreenEndsWithCodeOneSilently) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = run("\r", false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(backend->keysUsed(), 0u);
    EXPECT_TRUE(backend->snapshots().empty());
    for (int row = 1; row <= consoleRows; ++row) EXPECT_EQ(consoleModel().rowText(row), "") << row;
}

}  // namespace
