/*
 * Puts a scripted, windowless screen under the chart tests and turns drawings into surfaces that
 * can be compared. A test sets up the document, takes the chart with drawnChart, then paints its
 * own version with expectedPicture and compares the two. Both paint on the one active screen, so
 * each returns its picture by value before anything else is drawn.
 */
#include "chart_fixture.h"

#include <sstream>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/run_state.h"
#include "plot/draw_chart.h"
#include "support/headless_screen.h"

void ChartTest::SetUp() {
    startScreen("x");
    resetRunState();
    resetDocument();
}

// Unregisters the backend while the fixture still owns it, so no pointer to it is left active once
// the member is destroyed.
void ChartTest::TearDown() { setActiveBackend(nullptr); }

void ChartTest::startScreen(const std::string& keys) {
    // The assignment destroys the previous backend along with its snapshots, so the new one is
    // made active before any graphics call.
    backend = std::make_unique<ScriptBackend>(keys);
    setActiveBackend(backend.get());
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    ASSERT_EQ(graphresult(), grOk);
    pageState();
}

void ChartTest::pageState() {
    cleardevice();
    setbkcolor(0);
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setlinestyle(0, 0, 1);
    setcolor(0);
}

Surface ChartTest::drawnChart() {
    // drawChart draws only for slot 5 with Enter, so both are set again before each run.
    menu.selected = 5;
    menu.lastKey = keyEnter;
    // Counting from here lets a test draw several charts on one backend, as long as the script has
    // a key for each.
    const std::size_t before = backend->snapshots().size();
    drawChart();
    EXPECT_EQ(backend->snapshots().size(), before + 1) << "the chart waits for exactly one key";
    return backend->snapshots().back();
}

Surface ChartTest::expectedPicture(const std::function<void()>& draw) {
    // Wipes whatever the screen shows. The drawing colour is not reset here, so draw must choose
    // its own.
    cleardevice();
    setbkcolor(0);
    setlinestyle(0, 0, 1);
    settextstyle(0, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    draw();
    Surface result = screenSurface();
    cleardevice();
    return result;
}

std::string firstDifference(const Surface& actual, const Surface& expected) {
    std::ostringstream out;
    if (actual.background != expected.background) {
        // A different background ends the comparison, and the pixels are then not looked at.
        out << "background " << actual.background << " instead of " << expected.background;
        return out.str();
    }
    int count = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (actual.at(x, y) != expected.at(x, y)) {
                if (count == 0) {
                    out << "(" << x << ", " << y << ") is " << int{actual.at(x, y)}
                        << " instead of " << int{expected.at(x, y)};
                }
                ++count;
            }
        }
    }
    if (count > 0) out << "; " << count << " pixels differ";
    return out.str();
}

int countColour(const Surface& s, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            // The rectangle may reach past the screen, and the part outside counts as nothing.
            if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight && s.at(x, y) == colour)
                ++n;
        }
    }
    return n;
}

// The match is strict both ways: a missing pixel and an extra one of that colour both fail. Text
// that paints nothing inside the rectangle fails too, unless it is empty. The rectangle is not
// clipped, so it must lie on the screen.
bool textAt(const Surface& s, Coord x, Coord y, const std::string& text, int colour, int horizontal,
            int vertical, int x1, int y1, int x2, int y2) {
    const Surface expected = ChartTest::expectedPicture([&] {
        settextjustify(horizontal, vertical);
        setcolor(colour);
        outtextxy(x, y, text);
    });
    bool lit = false;
    for (int py = y1; py <= y2; ++py) {
        for (int px = x1; px <= x2; ++px) {
            const bool want = expected.at(px, py) == colour;
            lit = lit || want;
            if (want != (s.at(px, py) == colour)) return false;
        }
    }
    return lit || text.empty();
}

// Looks at one colour only: with colour 7, a pixel that is 14 in one surface and 15 in the other
// is no difference.
std::string colourDifference(const Surface& actual, const Surface& expected, int colour) {
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const bool a = actual.at(x, y) == colour;
            if (a != (expected.at(x, y) == colour)) {
                if (count == 0)
                    out << "(" << x << ", " << y << ") " << (a ? "has" : "lacks") << " colour "
                        << colour;
                ++count;
            }
        }
    }
    if (count > 0) out << "; " << count << " pixels differ";
    return out.str();
}

void SweepTest::SetUp() {
    // A failed assertion returns at once, leaving the document as it was.
    ASSERT_TRUE(openHeadlessScreen(backend));
    resetDocument();
}

void SweepTest::TearDown() { closeHeadlessScreen(); }
