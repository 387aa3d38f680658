/*
 * Draws the chart's curves sample by sample. drawCurves runs the loop in use; the reference loop
 * takes the curves in turn, and drawCurve prepares the shared sweep state with beginCurve, then
 * walks the table points or the X interval. Each sample's position and value go into that state,
 * plotSample picks the ink and the marked points by the Y interval, and plotPoint paints.
 * beginCurve must run before sampling, and it leaves lineStarted alone, so the loop clears that
 * before each curve.
 */
#include "plot/curve_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "core/run_observer.h"
#include "core/run_options.h"
#include "platform/runtime/run_state.h"
#include "plot/fast_sweep.h"
#include "plot/float48.h"
#include "plot/formula_sweep.h"
#include "plot/formula_value.h"
#include "plot/sweep_paint.h"
#include "plot/sweep_pixel.h"

namespace {

CurveLoop installedLoop = nullptr;
const RunStateEntry curveLoopEntry([] { installedLoop = nullptr; });

}  // namespace

bool nearWholeNumber(long double x, long double step) {
    // With step 0.25, x = 2 has fraction 0 and passes, while 2.25 has 0.25 and fails. With step 1
    // every finite x passes.
    const long double magnitude = std::fabs(x);
    return magnitude - std::trunc(magnitude) < step;
}

long double drawnFromFor(int c, long double from, long double to) {
    constexpr long double none = -std::numeric_limits<long double>::infinity();
    // Negated so that a difference that is not a number also returns here.
    if (!(to - from > nearSpan)) return none;
    // Rising through the binades, the sweep stops at the first one whose grid the step
    // no longer moves; it reaches that binade's power of two, or starts stalled.
    if (roundToFloat48(from + sweep.step) == from) return none;
    // While x is negative the grid only gets finer as x rises, so once the first step moves the
    // position, only the powers of two above zero are left to test.
    for (long double power = 1; power < to; power *= 2) {
        if (power > from && roundToFloat48(power + sweep.step) == power) {
            to = power;
            break;
        }
    }
    if (!(to - from > nearSpan)) return none;
    // Columns only rise, or only fall, with x: the x near the screen are one interval.
    const auto side = [&](long double x) {
        const Coord column = mapToScreen(c, x, 0).x;
        return column < -labelReach ? -1 : column > screenWidth - 1 + labelReach ? 1 : 0;
    };
    const int endSide = side(to);
    long double last = to;  // the last x near the screen
    if (endSide != 0) {
        // The first x on the far side where the sweep ends, by bisection of the values.
        long double below = from;
        long double above = to;
        if (side(below) == endSide) return none;  // all of it on one far side
        // below stays on a side other than endSide and above stays on endSide. The loop ends when
        // no long double lies strictly between them, so below is then the last x before the curve
        // leaves for the far side.
        for (;;) {
            const long double mid = below + (above - below) / 2;
            if (!(mid > below && mid < above)) break;
            (side(mid) == endSide ? above : below) = mid;
        }
        last = below;
    }
    // From 0 with last = 1000000 this gives 1000000 - 131072 = 868928, and the samples below that
    // are stepped over.
    return last - from > nearSpan ? last - nearSpan : none;
}

int curvesToDraw() { return std::min<int>(document.curveCount, maxCurves); }

long double sweepStep() {
    const std::int32_t precision = std::max(document.precision, 1);
    return 1.0L / static_cast<long double>(precision);
}

int tablePointCount(const CurveSettings& curve) {
    return std::min<int>(curve.table.pointCount, maxPoints);
}

namespace {

// v rounded to the nearest integer, ties to even: from the significand where it is
// exact (|v| below 2^40), by the library otherwise.
long double roundedWith(Rounding rounding, long double v) {
    if (rounding == Rounding::Significand && std::fabs(v) < static_cast<long double>(farCoordinate))
        return static_cast<long double>(sweepRoundPixel(v));
    return std::nearbyint(v);
}

ScreenPoint pixelWith(Rounding rounding, long double x, long double y) {
    return rounding == Rounding::Significand ? sweepPixel(sweep.curve, x, y)
                                             : mapToScreen(sweep.curve, x, y);
}

}  // namespace

std::string pointLabelText(long double y, std::int32_t scaleRatio, Rounding rounding) {
    // The sign is dropped here and written separately by plotMarkedPoint. For y = -12.5 and ratio
    // 100 the magnitude is 1250, of which 250 is shown.
    const long double magnitude = std::fabs(y * static_cast<long double>(scaleRatio));
    // Only the last three digits are shown, so a value beyond the integer range still
    // shows its own last digits.
    std::int32_t lastDigits;
    if (rounding == Rounding::Significand && magnitude < static_cast<long double>(farCoordinate)) {
        lastDigits = static_cast<std::int32_t>(sweepRoundPixel(magnitude) % 1000);
    } else {
        // The remainder is taken before the cast, because the rounded value itself may not fit in
        // 32 bits.
        lastDigits = static_cast<std::int32_t>(std::fmod(std::nearbyint(magnitude), 1000.0L));
    }
    return stripLeadingZeros(formatThreeDigits(lastDigits));
}

void drawMarker(Ink ink) { paintMarker(sweep.pixel, ink); }

void plotPoint(long double x, long double y, Ink ink, bool withMarker, Rounding rounding) {
    const CurveSettings& curve = sweptCurve();
    paintLineStyle();
    paintColour(ink);
    if (!sweep.lineStarted) {
        // This comes before the tests below, so the start pixel is painted even for a sample that
        // is then stepped over.
        const ScreenPoint start = curve.startAtOrigin
                                      ? ScreenPoint{document.yAxisX, document.xAxisY}
                                      : pixelWith(rounding, x, y);
        paintMove(start);
        paintPixel(start, ink);
        sweep.lineStarted = true;
    }
    sweep.pixel = pixelWith(rounding, x, y);
    // The pixel is stored before this test because plotMarkedPoint uses it even when nothing was
    // drawn here.
    if (!insideScreen(sweep.pixel) || sweep.steppedOver) return;
    if (!sweep.outsideInterval) {
        if (document.plotAsPoints) {
            paintPixel(sweep.pixel, ink);
        } else {
            paintLineTo(sweep.pixel);
        }
    }
    if (withMarker) drawMarker(ink);
}

void plotMarkedPoint(Rounding rounding) {
    const CurveSettings& curve = sweptCurve();
    plotPoint(sweep.sweepX, sweep.sweepY, Ink::Line, true, rounding);
    if (document.showPointValues) {
        const ScreenPoint p = sweep.pixel;
        paintColour(Ink::Red);
        if (!sweep.steppedOver) {
            paintText({p.x - 8, p.y - 8}, pointLabelText(sweep.sweepY, curve.scaleRatio, rounding));
            if (roundedWith(rounding, sweep.sweepY) < 0) paintText({p.x - 14, p.y - 8}, "-");
        }
        // The next line begins at the pen, which must be at this point whatever the label did.
        paintMove(p);
        paintColour(Ink::Line);
    }
    if (RunObserver* observer = runObserver())
        observer->markedPoint(sweep.curve, sweep.sweepX, sweep.sweepY, sweep.pixel.x,
                              sweep.pixel.y);
}

void plotSample(const CurveSettings& curve, Rounding rounding) {
    sweep.steppedOver = sweep.sweepX < sweep.drawnFrom;
    if (curve.intervalYMinus <= sweep.sweepY && sweep.sweepY <= curve.intervalYPlus) {
        // Marking while the flag is still set draws the marker without a line across the gap.
        // drawMarker leaves the pen at the new point, so the line resumes there.
        if (sweep.outsideInterval) {
            plotMarkedPoint(rounding);
            sweep.outsideInterval = false;
        }
        plotPoint(sweep.sweepX, sweep.sweepY, Ink::Line, false, rounding);
        if (nearWholeNumber(sweep.sweepX, sweep.step)) plotMarkedPoint(rounding);
    } else {
        plotPoint(sweep.sweepX, sweep.sweepY, Ink::Red, false, rounding);
        // The flag is set only after drawing, so the first sample outside still gets its red line
        // and its marker. Later ones get neither until the curve returns.
        if (!sweep.outsideInterval) {
            plotMarkedPoint(rounding);
            sweep.outsideInterval = true;
        }
    }
}

void beginCurve(int c) {
    sweep.curve = c;
    // With -infinity no sample counts as stepped over, which table curves rely on;
    // sweepFormulaSlice puts its own limit here.
    sweep.drawnFrom = -std::numeric_limits<long double>::infinity();
    sweep.steppedOver = false;
    sweep.step = sweepStep();
    sweep.outsideInterval = false;
    sweep.pointIndex = 1;
}

namespace {

void notifySample() {
    if (RunObserver* observer = runObserver())
        observer->sweepSample(sweep.curve, sweep.sweepX, sweep.sweepY);
}

void drawTableCurve(const CurveSettings& curve) {
    const int points = tablePointCount(curve);
    if (points == 0) return;
    const long double xPlus = curve.intervalXPlus;
    // The tables are used from index 1. A first point left of the interval is moved to its edge
    // but keeps its own y: x = -5 with an interval from -2 is drawn at -2.
    sweep.sweepX = roundToFloat48(curve.table.tableX[1]);
    if (curve.intervalXMinus > sweep.sweepX) sweep.sweepX = curve.intervalXMinus;
    for (;;) {
        sweep.sweepY = roundToFloat48(curve.table.tableY[sweep.pointIndex]);
        notifySample();
        plotSample(curve);
        if (sweep.pointIndex == points) break;
        ++sweep.pointIndex;
        sweep.sweepX = roundToFloat48(curve.table.tableX[sweep.pointIndex]);
        sweep.sweepY = roundToFloat48(curve.table.tableY[sweep.pointIndex]);
        // The point that ends the loop does not go through plotSample; plotMarkedPoint below draws
        // it. Of three points inside the interval, two are sampled and the third closes the curve.
        if (sweep.sweepX >= xPlus || sweep.pointIndex == points) break;
    }
    plotMarkedPoint();
}

void sweepFormulaSlice(long double from, long double to) {
    const CurveSettings& curve = sweptCurve();
    // Reads the curve's step, so beginCurve must have set it already.
    sweep.drawnFrom = drawnFromFor(sweep.curve, from, to);
    sweep.sweepX = from;
    for (;;) {
        sweep.sweepY = formulaValue(sweep.sweepX);
        notifySample();
        plotSample(curve);
        // Each position is the rounded sum of the one before and the step, not from + n * step.
        // Another way of adding up could shift pixels and change which samples pass
        // nearWholeNumber.
        const long double next = roundToFloat48(sweep.sweepX + sweep.step);
        if (next == sweep.sweepX) break;  // the step no longer moves the position
        sweep.sweepX = next;
        // Tested after the sample, so at least one is drawn even when from is not below to. From 0
        // to 1 with step 0.25 the samples are 0, 0.25, 0.5 and 0.75.
        if (sweep.sweepX >= to) break;
    }
    // Left set by a last sample below drawnFrom, this would keep plotPoint from drawing the
    // closing point.
    sweep.steppedOver = false;
    plotMarkedPoint();
}

}  // namespace

void drawCurveSlice(int c, long double from, long double to) {
    // lineStarted is the caller's to clear; if it is still true, the slice continues the line from
    // the pen.
    beginCurve(c);
    sweepFormulaSlice(from, to);
}

void drawCurve(int c) {
    beginCurve(c);
    const CurveSettings& curve = sweptCurve();
    if (curve.tableInput != 0) {
        drawTableCurve(curve);
    } else {
        sweepFormulaSlice(curve.intervalXMinus, curve.intervalXPlus);
    }
}

void drawCurvesReference() {
    for (int c = 1; c <= curvesToDraw(); ++c) {
        sweep.lineStarted = false;
        drawCurve(c);
    }
}

void setCurveLoop(CurveLoop loop) { installedLoop = loop; }

CurveLoop curveLoopInUse() {
    // An installed loop wins even when formulas are evaluated. Without one the choice is made
    // afresh at each call.
    if (installedLoop) return installedLoop;
    // With --formulas the formula curves take their values from their own text.
    return formulasEvaluated() ? drawFormulaCurvesFast : drawCurvesFast;
}

void drawCurves() { curveLoopInUse()(); }
