/*
 * Draws charts for documents with faulty formulas and compares the picture with the message
 * expected in the chart's place. Each test edits the global document, takes the picture from
 * drawnChart and paints its counterpart with plain graphics calls inside expectedPicture. The
 * cases cover the size of the message box, which faulty curve is named, and faults that must not
 * stop the chart.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart_fixture.h"
#include "core/document_state.h"
#include "platform/graphics/graphics.h"

namespace {

class MessageTest : public ChartTest {};

// The message for a text of n characters (w = 4 n) and the formula below it.
Surface messagePicture(const std::string& message, const std::string& formula) {
    // Half the text's width at 8 pixels a character: 24 characters give w = 96 and an outer bar
    // from 221 to 419.
    const Coord w = 4 * static_cast<Coord>(message.size());
    return ChartTest::expectedPicture([&] {
        setfillstyle(1, 12);
        bar(320 - w - 3, 233, 320 + w + 3, 247);
        setfillstyle(1, 4);
        // Painted over the first bar, which stays visible as a frame, 3 pixels at the sides and 2
        // above and below.
        bar(320 - w, 235, 320 + w, 245);
        setcolor(0);
        outtextxy(320, 240, message);
        setcolor(12);
        outtextxy(320, 260, formula);
        // This copy lies one pixel up and left and must come second, to cover the first where they
        // overlap.
        setcolor(4);
        outtextxy(319, 259, formula);
    });
}

TEST_F(MessageTest, CurveTenGeometry) {
    document.curveCount = 10;
    document.curves[10].formula.assign("x**2");
    const Surface shown = drawnChart();
    // "Chybne zadani 10. vzorce": 24 characters, w = 96.
    const Surface expected = expectedPicture([] {
        setfillstyle(1, 12);
        bar(221, 233, 419, 247);
        setfillstyle(1, 4);
        bar(224, 235, 416, 245);
        setcolor(0);
        outtextxy(320, 240, "Chybne zadani 10. vzorce");
        setcolor(12);
        outtextxy(320, 260, "x**2");
        setcolor(4);
        outtextxy(319, 259, "x**2");
    });
    EXPECT_EQ(firstDifference(shown, expected), "");
    // Fixed pixels pin both ends of the box without relying on the expected picture.
    EXPECT_EQ(shown.at(221, 233), 12);
    EXPECT_EQ(shown.at(220, 240), 0);
    EXPECT_EQ(shown.at(419, 247), 12);
    EXPECT_EQ(shown.at(420, 240), 0);
    // Afterwards the screen is blank and nothing more was shown.
    EXPECT_EQ(countColour(screenSurface(), 0, 0, 0, 639, 479), 640 * 480);
    EXPECT_EQ(backend->snapshots().size(), 1u);
}

TEST_F(MessageTest, FirstFaultyCurveIsNamedThenTheNext) {
    document.curveCount = 3;
    document.curves[1].formula.assign("+x");
    document.curves[3].formula.assign("xi");
    startScreen("xx");
    Surface shown = drawnChart();
    const Surface first = expectedPicture([] {
        setfillstyle(1, 12);
        bar(225, 233, 415, 247);  // 23 characters: w = 92
        setfillstyle(1, 4);
        bar(228, 235, 412, 245);
        setcolor(0);
        outtextxy(320, 240, "Chybne zadani 1. vzorce");
        setcolor(12);
        outtextxy(320, 260, "+x");
        setcolor(4);
        outtextxy(319, 259, "+x");
    });
    EXPECT_EQ(firstDifference(shown, first), "");
    document.curves[1].formula.assign("x");
    ChartTest::pageState();
    shown = drawnChart();
    EXPECT_EQ(firstDifference(shown, messagePicture("Chybne zadani 3. vzorce", "xi")), "");
}

TEST_F(MessageTest, FaultyTableCurveDoesNotStopTheChart) {
    document.curves[1].tableInput = 1;
    document.curves[1].formula.assign("sin(x)");
    document.curves[2].formula.assign("sin(x)");  // above curveCount
    const Surface shown = drawnChart();
    // The message box starts far to the right of column 0, so this colour cannot come from a
    // message.
    EXPECT_EQ(shown.at(0, 240), 15);  // the chart was drawn
}

}  // namespace
