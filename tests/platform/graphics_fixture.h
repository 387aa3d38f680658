#pragma once
// A fresh graphics screen on the script back end for each test, and ways to look at
// which pixels a drawing lit.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"
#include "support/headless_screen.h"

using Pixel = std::pair<long long, long long>;  // (x, y)
using PixelSet = std::set<Pixel>;

class GraphicsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(openHeadlessScreen(backend)); }
    void TearDown() override { closeHeadlessScreen(); }

    // Every pixel whose index is not 0.
    static PixelSet lit() {
        PixelSet set;
        const Surface& s = screenSurface();
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (s.at(x, y) != 0) set.insert({x, y});
        return set;
    }

    // Only the pixels of the set that lie on the screen.
    static PixelSet visible(const PixelSet& pixels) {
        PixelSet set;
        for (const auto& [x, y] : pixels)
            if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) set.insert({x, y});
        return set;
    }

    static void fillScreen(std::uint8_t index) {
        setfillstyle(1, index);
        bar(0, 0, screenWidth - 1, screenHeight - 1);
    }

    ScriptBackend backend{""};
};
