#include "plot/curve_sweep.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/run_observer.h"
#include "core/setting_limits.h"
#include "platform/run_state.h"
#include "plot/fast_sweep.h"
#include "plot/float48.h"
#include "plot/formula_value.h"

CurveSweep sweep;

namespace {

const RunStateEntry sweepEntry([] { sweep = {}; });

CurveLoop installedLoop = nullptr;
const RunStateEntry curveLoopEntry([] { installedLoop = nullptr; });

CurveSettings& currentCurve() { return document.curves[static_cast<std::size_t>(sweep.curve)]; }

std::int32_t heldInterval(std::int32_t bound) {
    return std::clamp(bound, -intervalLimit, intervalLimit);
}

bool insideScreen(ScreenPoint p) {
    return p.x > 0 && p.x < screenWidth - 1 && p.y > 0 && p.y < screenHeight - 1;
}

// Whether the sweep has just passed a whole number: the fraction of |x| below one step.
bool nearWholeNumber(long double x) {
    const long double magnitude = std::fabs(x);
    return magnitude - std::trunc(magnitude) < sweep.step;
}

}  // namespace

int curvesToDraw() { return std::min<int>(document.curveCount, maxCurves); }

long double sweepStep() {
    const std::int32_t precision = std::clamp(document.precision, 1, maxPrecision);
    return 1.0L / static_cast<long double>(precision);
}

int tablePointCount(const CurveSettings& curve) {
    return std::min<int>(curve.table.pointCount, maxPoints);
}

int curveLineStyle(const CurveSettings& curve) {
    return curve.lineStyle <= 3 ? curve.lineStyle : 0;
}

std::string pointLabelText(long double y, std::int32_t scaleRatio) {
    const long double rounded = std::nearbyint(std::fabs(y * static_cast<long double>(scaleRatio)));
    // Only the last three digits are shown, so a value beyond the integer range still
    // shows its own last digits.
    const auto lastDigits = static_cast<std::int32_t>(std::fmod(rounded, 1000.0L));
    return stripLeadingZeros(formatThreeDigits(lastDigits));
}

void drawMarker(int colour) {
    const CurveSettings& curve = currentCurve();
    const ScreenPoint p = sweep.pixel;
    const Coord size = curve.markerSize;
    setfillstyle(curve.fillMarker ? 1 : 0, colour);
    switch (curve.markerKind) {
        case 0: putpixel(p.x, p.y, colour); break;
        case 1:
            circle(p.x, p.y, size);
            if (curve.fillMarker && size > 1) floodfill(p.x + 1, p.y + 1, colour);
            break;
        case 2: bar3d(p.x - size, p.y - size, p.x + size, p.y + size, 0, true); break;
        default: break;
    }
    moveto(p.x, p.y);
}

void plotPoint(long double x, long double y, int colour, bool withMarker) {
    const CurveSettings& curve = currentCurve();
    setlinestyle(curveLineStyle(curve), 0, curve.thickLine ? 3 : 1);
    setcolor(colour);
    if (!sweep.lineStarted) {
        const ScreenPoint start = curve.startAtOrigin
                                      ? ScreenPoint{document.yAxisX, document.xAxisY}
                                      : mapToScreen(sweep.curve, x, y);
        moveto(start.x, start.y);
        putpixel(start.x, start.y, colour);
        sweep.lineStarted = true;
    }
    sweep.pixel = mapToScreen(sweep.curve, x, y);
    if (!insideScreen(sweep.pixel)) return;
    if (!sweep.outsideInterval) {
        if (document.plotAsPoints) {
            putpixel(sweep.pixel.x, sweep.pixel.y, colour);
        } else {
            lineto(sweep.pixel.x, sweep.pixel.y);
        }
    }
    if (withMarker) drawMarker(colour);
}

void plotMarkedPoint() {
    const CurveSettings& curve = currentCurve();
    plotPoint(sweep.sweepX, sweep.sweepY, curve.lineColour, true);
    if (document.showPointValues) {
        const ScreenPoint p = sweep.pixel;
        setcolor(4);
        outtextxy(p.x - 8, p.y - 8, pointLabelText(sweep.sweepY, curve.scaleRatio));
        if (std::nearbyint(sweep.sweepY) < 0) outtextxy(p.x - 14, p.y - 8, "-");
        moveto(p.x, p.y);
        setcolor(curve.lineColour);
    }
    if (RunObserver* observer = runObserver())
        observer->markedPoint(sweep.curve, sweep.sweepX, sweep.sweepY, sweep.pixel.x,
                              sweep.pixel.y);
}

void drawCurve(int c) {
    sweep.curve = c;
    sweep.step = sweepStep();
    sweep.outsideInterval = false;
    sweep.pointIndex = 1;
    const CurveSettings& curve = currentCurve();
    const bool table = curve.tableInput != 0;
    const int points = tablePointCount(curve);
    const long double xPlus = table ? curve.intervalXPlus : heldInterval(curve.intervalXPlus);
    if (table) {
        if (points == 0) return;
        sweep.sweepX = roundToFloat48(curve.table.tableX[1]);
        if (curve.intervalXMinus > sweep.sweepX) sweep.sweepX = curve.intervalXMinus;
    } else {
        sweep.sweepX = heldInterval(curve.intervalXMinus);
    }
    for (;;) {
        if (table) {
            sweep.sweepY = roundToFloat48(curve.table.tableY[sweep.pointIndex]);
        } else {
            sweep.sweepY = formulaValue(sweep.sweepX);
        }
        if (RunObserver* observer = runObserver())
            observer->sweepSample(c, sweep.sweepX, sweep.sweepY);
        if (curve.intervalYMinus <= sweep.sweepY && sweep.sweepY <= curve.intervalYPlus) {
            if (sweep.outsideInterval) {
                plotMarkedPoint();
                sweep.outsideInterval = false;
            }
            plotPoint(sweep.sweepX, sweep.sweepY, curve.lineColour, false);
            if (nearWholeNumber(sweep.sweepX)) plotMarkedPoint();
        } else {
            plotPoint(sweep.sweepX, sweep.sweepY, 4, false);
            if (!sweep.outsideInterval) {
                plotMarkedPoint();
                sweep.outsideInterval = true;
            }
        }
        if (table) {
            if (sweep.pointIndex == points) break;
            ++sweep.pointIndex;
            sweep.sweepX = roundToFloat48(curve.table.tableX[sweep.pointIndex]);
            sweep.sweepY = roundToFloat48(curve.table.tableY[sweep.pointIndex]);
            if (sweep.sweepX >= xPlus || sweep.pointIndex == points) break;
        } else {
            const long double next = roundToFloat48(sweep.sweepX + sweep.step);
            if (next == sweep.sweepX) break;  // the step no longer moves the position
            sweep.sweepX = next;
            if (sweep.sweepX >= xPlus) break;
        }
    }
    plotMarkedPoint();
}

void drawCurvesReference() {
    for (int c = 1; c <= curvesToDraw(); ++c) {
        sweep.lineStarted = false;
        drawCurve(c);
    }
}

void setCurveLoop(CurveLoop loop) { installedLoop = loop; }

void drawCurves() { (installedLoop ? installedLoop : drawCurvesFast)(); }
