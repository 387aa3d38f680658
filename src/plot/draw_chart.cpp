#include "plot/draw_chart.h"

#include <string>
#include <type_traits>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "core/run_options.h"
#include "platform/graphics/cleared_drawing.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "plot/chart_frame.h"
#include "plot/chart_readout.h"
#include "plot/curve_sweep.h"
#include "plot/formula_check.h"
#include "plot/reading_lines.h"

void drawChart() {
    if (!enteredOnSlot(5)) return;
    if (!checkFormulas()) return;
    paintChart();
    // Any key ends the chart, and so does a click; meanwhile the pointer's place is
    // shown in chart values beside the picture.
    const ChartReadout readout;
    showPointerReadout(readout);
    offerPointerAnyKey();
    ReadKey();
    setbkcolor(0);
    setlinestyle(0, 0, 0);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    cleardevice();
}

namespace {

void paintChartNow() {
    cleardevice();
    settextstyle(0, HORIZ_DIR, 1);
    const bool curvesLast = document.curvesAfterAxes != 0;
    // Curves drawn first leave their line style to the axes and ticks.
    if (!curvesLast) drawCurves();
    setbkcolor(document.backgroundColour);
    setcolor(document.axisColour);
    drawAxes();
    if (document.showTicks) drawTickMarks();
    setcolor(document.numberColour);
    drawAxisNumbers();
    setcolor(document.labelColour);
    if (document.showAxisLabels) drawLegends();
    settextstyle(0, HORIZ_DIR, 2);
    setcolor(document.titleColour);
    if (document.showTitle) drawTitle();
    settextstyle(0, HORIZ_DIR, 1);
    // Curves drawn last write their labels with the justification the frame left.
    if (curvesLast) drawCurves();
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    for (int c = 1; c <= maxCurves; ++c) drawReadingLines(c);
}

static_assert(std::is_trivially_copyable_v<DocumentState>);

// Everything a chart is drawn from besides the graphics settings: the document, whether
// formulas are evaluated and the curve loop.
std::string chartInputs() {
    std::string inputs(reinterpret_cast<const char*>(&document), sizeof document);
    const CurveLoop loop = curveLoopInUse();
    inputs.append(reinterpret_cast<const char*>(&loop), sizeof loop);
    inputs.push_back(formulasEvaluated() ? '1' : '0');
    return inputs;
}

}  // namespace

// The same chart is often drawn again as it was (a person looks at it, goes back, looks
// again): it starts with a clear screen, so the picture it left can be put back.
void paintChart() {
    static ClearedDrawing kept;
    kept(chartInputs(), paintChartNow);
}
