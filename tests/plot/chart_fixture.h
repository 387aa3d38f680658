#pragma once
// A headless screen with the default document, as the document page leaves things when
// "Vytvorit" is chosen, and ways to compare what was drawn with a picture the test draws
// itself from coordinates it works out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/document_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/surface.h"

class ChartTest : public ::testing::Test {
  public:
    // The picture that draw paints on a cleared screen from the start-up graphics state
    // with centred size-1 text.
    static Surface expectedPicture(const std::function<void()>& draw);

  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a fresh headless screen whose key script is keys.
    void startScreen(const std::string& keys);
    // The graphics state every menu page leaves: centred size-1 text, colour 0 (the help
    // key box's last text), solid thin lines, a cleared black screen.
    static void pageState();
    // Runs drawChart as the document page's slot 5 with Enter and returns the screen at
    // the key wait that shows the chart.
    Surface drawnChart();

    std::unique_ptr<ScriptBackend> backend;
};

// A headless screen and the default document, for tests that run the curve sweeps
// themselves.
class SweepTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    static CurveSettings& curve(int c) { return document.curves[static_cast<std::size_t>(c)]; }

    ScriptBackend backend{""};
};

// A text of the one differing pixel, or empty when both surfaces show the same.
std::string firstDifference(const Surface& actual, const Surface& expected);
// Pixels of colour in the rectangle (inclusive).
int countColour(const Surface& s, int colour, int x1, int y1, int x2, int y2);
// Whether the pixels of colour inside the rectangle are exactly the pixels that drawing
// text at (x, y) with the given justification paints there.
bool textAt(const Surface& s, Coord x, Coord y, const std::string& text, int colour,
            int horizontal = 1, int vertical = 1, int x1 = 0, int y1 = 0, int x2 = 639,
            int y2 = 479);

// Whether the pixels of colour are the same set in both surfaces.
std::string colourDifference(const Surface& actual, const Surface& expected, int colour);
