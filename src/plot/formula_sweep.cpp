#include "plot/formula_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/document_state.h"
#include "core/run_observer.h"
#include "plot/curve_sweep.h"
#include "plot/curve_threads.h"
#include "plot/float48.h"
#include "plot/formula_eval.h"
#include "plot/formula_slope.h"
#include "plot/sweep_column.h"
#include "plot/sweep_paint.h"
#include "plot/sweep_pixel.h"
#include "plot/sweep_progression.h"

namespace {

const CurveSettings& settingsOf(int c) { return document.curves[static_cast<std::size_t>(c)]; }

// One formula curve being drawn.
struct FormulaCurve {
    const CurveSettings& curve;
    FormulaProgram program;
    bool lastValued = false;  // the latest sample had a value
};

// The value of a sample, or that it has none.
struct SampleValue {
    bool valued = false;
    long double y = 0;
};

// The reference's work for one sample at x, whose value is known.
void sampleWith(FormulaCurve& f, long double x, SampleValue value) {
    sweep.sweepX = x;
    const long double y = value.y;
    f.lastValued = value.valued;
    if (!f.lastValued) {
        sweep.outsideInterval = true;
        return;
    }
    sweep.sweepY = y;
    if (RunObserver* observer = runObserver()) observer->sweepSample(sweep.curve, x, y);
    plotSample(f.curve);
}

// The same, the value computed.
void sampleAt(FormulaCurve& f, long double x) {
    SampleValue value;
    value.valued = evaluateFormula(f.program, x, value.y);
    sampleWith(f, x, value);
}

bool beginFormulaCurve(int c, FormulaProgram& program, long double from, long double to) {
    beginCurve(c);
    FormulaFault fault;
    if (!parseFormula(settingsOf(c).formula.view(), program, fault)) return false;
    sweep.drawnFrom = drawnFromFor(c, from, to);
    return true;
}

void closeCurve(const FormulaCurve& f) {
    sweep.steppedOver = false;
    if (f.lastValued) plotMarkedPoint();
}

// Whether the next position ends the sweep; otherwise sweepX moves there.
bool advanced(long double to) {
    const long double next = roundToFloat48(sweep.sweepX + sweep.step);
    if (next == sweep.sweepX) return false;
    sweep.sweepX = next;
    return sweep.sweepX < to;
}

enum class Side : std::uint8_t { Inside, Outside, Mixed };

Side sideOf(const FormulaRange& range, const CurveSettings& curve) {
    const long double bottom = curve.intervalYMinus;
    const long double top = curve.intervalYPlus;
    if (bottom > top || range.hi < bottom || range.lo > top) return Side::Outside;
    if (bottom <= range.lo && range.hi <= top) return Side::Inside;
    return Side::Mixed;
}

// Blocks of fewer samples are swept one by one: cheaper than proving anything of them.
constexpr SampleIndex smallBlock = 8;
// Pieces of a column shorter than this that cannot be proven whole are walked pixel by
// pixel.
constexpr SampleIndex smallPiece = 64;

// One run of samples (one binade, positions in closed form), cut into blocks.
class RunSweep {
  public:
    RunSweep(FormulaCurve& f, const SampleRun& run) : f_(f), run_(run) {}

    void sweepRun() {
        const SampleIndex last = run_.last();
        // Columns move one way along the run: the samples near the screen are one stretch.
        const auto near = [&](SampleIndex j) {
            const Coord c = column(j);
            return c >= -labelReach && c <= screenWidth - 1 + labelReach;
        };
        const bool rightward = column(last) >= column(0);
        const auto beyondStart = [&](SampleIndex j) {
            return near(j) ||
                   (rightward ? column(j) > screenWidth - 1 + labelReach : column(j) < -labelReach);
        };
        const SampleIndex nearFirst = firstTrueBisect(0, last, beyondStart);
        const SampleIndex nearEnd =
            firstTrueBisect(nearFirst, last, [&](SampleIndex j) { return !near(j); });
        // Samples below drawnFrom are stepped over: as invisible as far ones.
        const SampleIndex drawnFirst = std::clamp(
            firstTrueBisect(nearFirst, nearEnd - 1,
                            [&](SampleIndex j) { return run_.at(j) >= sweep.drawnFrom; }),
            nearFirst, nearEnd);
        unseenBlock(0, drawnFirst - 1);
        nearStretch(drawnFirst, nearEnd - 1);
        unseenBlock(nearEnd, last);
        sweep.sweepX = run_.at(last);
    }

  private:
    Coord column(SampleIndex j) const { return sweepPixel(sweep.curve, run_.at(j), 0).x; }
    Coord row(long double y) const { return sweepPixel(sweep.curve, 0, y).y; }
    void plain(SampleIndex j) { sampleWith(f_, run_.at(j), valueAt(j)); }
    // The searches and proofs ask for the same few samples again and again (the first
    // of a stretch, the one before it, the last one probed): their values are kept.
    SampleValue valueAt(SampleIndex j) const {
        Kept& kept = kept_[static_cast<std::size_t>(j) % kept_.size()];
        if (kept.index != j) {
            kept.index = j;
            kept.value.valued = evaluateFormula(f_.program, run_.at(j), kept.value.y);
        }
        return kept.value;
    }
    FormulaRange rangeOf(SampleIndex lo, SampleIndex hi) const {
        return formulaRange(f_.program, run_.at(lo), run_.at(hi));
    }
    // A block none of whose samples has a value only sets outsideInterval.
    void valueless(SampleIndex hi) {
        sweep.sweepX = run_.at(hi);
        sweep.outsideInterval = true;
        f_.lastValued = false;
    }
    // The first sample of a block on one side begins the line, or is marked as the change
    // of side; after it, each sample of the block repeats what the others do.
    bool needsFirst(Side side) const {
        return !sweep.lineStarted || sweep.outsideInterval != (side == Side::Outside);
    }

    // What one sample is, by its own value.
    enum class Kind : std::uint8_t { Inside, Outside, Valueless };

    Kind kindAt(SampleIndex j) const {
        const SampleValue value = valueAt(j);
        if (!value.valued) return Kind::Valueless;
        const long double y = value.y;
        const CurveSettings& k = f_.curve;
        return k.intervalYMinus <= y && y <= k.intervalYPlus ? Kind::Inside : Kind::Outside;
    }

    // Whether every sample of a..b is proven to be of kind k.
    bool proven(SampleIndex a, SampleIndex b, Kind k) const {
        const FormulaRange range = rangeOf(a, b);
        if (k == Kind::Valueless) return range.mustFail;
        if (range.mayFail) return false;
        return sideOf(range, f_.curve) == (k == Kind::Inside ? Side::Inside : Side::Outside);
    }

    // The first sample s >= lo from which on to `last`, a sample of kind k, every sample
    // is proven to be of that kind: by ranges doubling backwards, then halving.
    SampleIndex provenFrom(SampleIndex lo, SampleIndex last, Kind k) const {
        SampleIndex good = last;
        SampleIndex bad = lo - 1;
        for (SampleIndex width = 1;; width *= 2) {
            const SampleIndex a = std::max(lo, last - width);
            if (!proven(a, last, k)) {
                bad = a;
                break;
            }
            good = a;
            if (a == lo) return lo;
        }
        while (good - bad > 1) {
            const SampleIndex mid = bad + (good - bad) / 2;
            (proven(mid, last, k) ? good : bad) = mid;
        }
        return good;
    }

    // Sample j worked as the reference works it, after the sample before it (or, for the
    // block's first, after what came before the block): only whether that one lay
    // inside the interval matters to it.
    void plainAfter(SampleIndex j, SampleIndex lo, bool outsideBefore) {
        sweep.outsideInterval = j == lo ? outsideBefore : kindAt(j - 1) != Kind::Inside;
        plain(j);
    }

    // Samples that draw nothing visible, once the line is begun. Of all they do, only the
    // state is left: the current position from the last marked point, the colour, the
    // pixel and value from the last sample with a value, outsideInterval and x from the
    // last sample. So only those samples are worked, found from the end backwards over
    // stretches of one kind proven by ranges.
    void unseenTail(SampleIndex lo, SampleIndex hi) {
        const bool outsideBefore = sweep.outsideInterval;
        SampleIndex lastValued = -1;
        SampleIndex lastMarked = -1;
        for (SampleIndex cursor = hi; cursor >= lo;) {
            const Kind k = kindAt(cursor);
            if (k != Kind::Valueless && lastValued < 0) lastValued = cursor;
            const SampleIndex from = provenFrom(lo, cursor, k);
            // A sample inside the interval is marked at a whole number, and when it
            // follows one that is not inside; one outside when it follows one inside.
            if (k == Kind::Inside) {
                const SampleIndex crossing = previousWholeCrossing(run_, cursor, sweep.step);
                if (crossing >= from) {
                    lastMarked = crossing;
                    break;
                }
            }
            if (from == lo) {
                if (k == Kind::Inside && outsideBefore) lastMarked = lo;
                if (k == Kind::Outside && !outsideBefore) lastMarked = lo;
                break;
            }
            const Kind before = kindAt(from - 1);
            if (k == Kind::Inside && before != Kind::Inside) {
                lastMarked = from;
                break;
            }
            if (k == Kind::Outside && before == Kind::Inside) {
                lastMarked = from;
                break;
            }
            cursor = from - 1;
        }
        if (lastMarked >= 0) plainAfter(lastMarked, lo, outsideBefore);
        if (lastValued > lastMarked) plainAfter(lastValued, lo, outsideBefore);
        if (hi > lastValued && hi > lastMarked) plain(hi);
    }

    // Samples that draw nothing visible: far off the screen or stepped over. They leave
    // only state, which the last sample, and for the current position the last marked
    // point, set.
    void unseenBlock(SampleIndex lo, SampleIndex hi) {
        if (lo > hi) return;
        if (sweep.lineStarted && hi - lo >= smallBlock) return unseenTail(lo, hi);
        if (hi - lo < smallBlock) {
            for (SampleIndex j = lo; j <= hi; ++j) plain(j);
            return;
        }
        const FormulaRange range = rangeOf(lo, hi);
        if (range.mustFail) return valueless(hi);
        const Side side = range.mayFail ? Side::Mixed : sideOf(range, f_.curve);
        if (side != Side::Mixed) {
            if (needsFirst(side)) plain(lo++);
            if (side == Side::Inside) {
                const SampleIndex crossing = previousWholeCrossing(run_, hi, sweep.step);
                if (crossing >= lo && crossing < hi) plain(crossing);
            }
            if (lo <= hi) plain(hi);
            return;
        }
        const SampleIndex mid = lo + (hi - lo) / 2;
        unseenBlock(lo, mid);
        unseenBlock(mid + 1, hi);
    }

    // Values proven to move one way over a block, the exact ones strictly: within it
    // every stored value lies between those of the ends of any stretch, give or take
    // the error of the extended values and their storing.
    struct Monotone {
        bool rising;
        long double error;
    };

    // Samples near the screen: the whole-number crossings one by one, the blocks between.
    void nearStretch(SampleIndex lo, SampleIndex hi) {
        while (lo <= hi) {
            const SampleIndex crossing = nextWholeCrossing(run_, lo, sweep.step);
            nearBlock(lo, std::min(crossing, hi + 1) - 1);
            flushInside();
            if (crossing > hi) return;
            plain(crossing);
            lo = crossing + 1;
        }
    }

    // Samples near the screen without a whole-number crossing. The inside blocks that
    // the halving leaves side by side are joined before they are drawn, so that they are
    // taken column by column as one.
    void nearBlock(SampleIndex lo, SampleIndex hi, const Monotone* monotone = nullptr) {
        while (lo <= hi) {
            // Where samples are a few to a column (the default document's two) there is
            // nothing to step over: proofs would only cost.
            const SampleIndex columns = std::abs(column(hi) - column(lo));
            if (hi - lo < smallBlock || columns > (hi - lo) / 4) {
                flushInside();
                for (SampleIndex j = lo; j <= hi; ++j) plain(j);
                return;
            }
            const FormulaRange range =
                monotone ? monotoneRange(lo, hi, *monotone) : rangeOf(lo, hi);
            const Side side = range.mayFail ? Side::Mixed : sideOf(range, f_.curve);
            if (side == Side::Inside && pendingLo_ <= pendingHi_) {
                pendingHi_ = hi;
                return;
            }
            if (range.mustFail || side != Side::Mixed) flushInside();
            if (range.mustFail) return valueless(hi);
            if (side == Side::Mixed) break;
            if (needsFirst(side)) {
                plain(lo++);
                continue;
            }
            if (side == Side::Outside) return plain(hi);
            if (offScreen(lo, hi, range)) return plain(hi);
            pendingLo_ = lo;
            pendingHi_ = hi;
            return;
        }
        if (lo > hi) return;
        SampleIndex first, last;
        Monotone found;
        if (!monotone && insideGuess(lo, hi, found, first, last)) {
            nearBlock(lo, first - 1, &found);
            nearBlock(first, last, &found);
            nearBlock(last + 1, hi, &found);
            return;
        }
        const SampleIndex mid = lo + (hi - lo) / 2;
        nearBlock(lo, mid, monotone);
        nearBlock(mid + 1, hi, monotone);
    }

    FormulaRange monotoneRange(SampleIndex lo, SampleIndex hi, const Monotone& m) const {
        const long double a = valueAt(lo).y;
        const long double b = valueAt(hi).y;
        const long double low = m.rising ? a : b;
        const long double high = m.rising ? b : a;
        const long double margin = 2 * m.error + 0x1p-126L;
        return {roundToFloat48(low - std::fabs(low) * 0x1p-39L - margin),
                roundToFloat48(high + std::fabs(high) * 0x1p-39L + margin), false, false};
    }

    // Where a block is cut makes no difference to what it draws, only to how soon its
    // parts are proven. When the values of a long block provably move one way, the
    // samples inside the Y interval are one stretch, first..last, found by searches with
    // single values; its parts' ranges then come
    // from the values at their ends. FALSE when the values may not move one way, or no
    // cut makes a part shorter than the block.
    bool insideGuess(SampleIndex lo, SampleIndex hi, Monotone& m, SampleIndex& first,
                     SampleIndex& last) {
        if (hi - lo < 256) return false;
        const FormulaSlope slope = formulaSlope(f_.program, run_.at(lo), run_.at(hi));
        const bool rising = slope.slopeLo > 0;
        if (!slope.known || !(rising || slope.slopeHi < 0) ||
            !(std::max(std::fabs(slope.lo), std::fabs(slope.hi)) < 0x1p120L))
            return false;
        m = {rising, slope.error};
        const long double bottom = f_.curve.intervalYMinus;
        const long double top = f_.curve.intervalYPlus;
        const auto enters = [&](SampleIndex j) {
            const long double y = valueAt(j).y;
            return rising ? y >= bottom : y <= top;
        };
        const auto leaves = [&](SampleIndex j) {
            const long double y = valueAt(j).y;
            return rising ? y > top : y < bottom;
        };
        first = levelSearch(lo, hi, rising ? bottom : top, enters);
        if (first > hi) return false;
        last = std::max(first, levelSearch(first, hi, rising ? top : bottom, leaves) - 1);
        return first > lo || last < hi;
    }

    // The first j in lo..hi with pred(j), or hi + 1, for a pred that turns true where
    // the values pass `level`: a few probes where the straight line between the values
    // that bracket it meets the level, then halving.
    template <typename Pred>
    SampleIndex levelSearch(SampleIndex lo, SampleIndex hi, long double level, Pred pred) {
        if (pred(lo)) return lo;
        SampleIndex below = lo;
        SampleIndex above = hi + 1;
        SampleIndex end = hi;  // the upper end of the line: above, or hi before it is known
        long double yBelow = valueAt(lo).y;
        long double yEnd = valueAt(hi).y;
        int side = 0;  // which end the last probes moved, to weight the other (Illinois)
        for (int probes = 0; probes < 12 && above - below > 2; ++probes) {
            long double t = (level - yBelow) / (yEnd - yBelow);
            if (!(t > 0)) t = 0;
            if (!(t < 1)) t = 1;
            const SampleIndex probe = std::clamp<SampleIndex>(
                below + static_cast<SampleIndex>(t * static_cast<long double>(end - below)),
                below + 1, above - 1);
            const long double y = valueAt(probe).y;
            if (pred(probe)) {
                above = end = probe;
                yEnd = y;
                if (side == 1) yBelow = level - (level - yBelow) / 2;
                side = 1;
            } else {
                below = probe;
                yBelow = y;
                if (side == -1) yEnd = level + (yEnd - level) / 2;
                side = -1;
            }
        }
        return firstTrue(below + 1, above - 1, below + 1, pred);
    }

    void flushInside() {
        if (pendingLo_ > pendingHi_) return;
        const SampleIndex lo = pendingLo_;
        pendingLo_ = pendingHi_ + 1;
        insideRun(lo, pendingHi_);
    }

    // Whether no sample of lo..hi, whose values lie in range, has its pixel inside
    // columns 1..638 and rows 1..478.
    bool offScreen(SampleIndex lo, SampleIndex hi, const FormulaRange& range) const {
        const Coord c1 = std::min(column(lo), column(hi));
        const Coord c2 = std::max(column(lo), column(hi));
        return c2 < 1 || c1 > screenWidth - 2 || row(range.lo) < 1 ||
               row(range.hi) > screenHeight - 2;
    }

    // The pixel of sample j, which has a value.
    ScreenPoint pixelAt(SampleIndex j) const {
        const SampleValue value = valueAt(j);
        if (!value.valued) return {farCoordinate, farCoordinate};
        return sweepPixel(sweep.curve, run_.at(j), value.y);
    }

    // Samples lo..hi, all with values inside the Y interval, none at a whole number, the
    // line begun and outsideInterval FALSE: each draws a line to its pixel, so a stretch
    // of samples in one pixel draws what its first and last draw, a stretch off the
    // screen what its last does, and a stretch in one column whose rows move one way by
    // less than half a row a sample a column run. They are taken column by column, each
    // column in pieces whose length follows what could be proven last.
    void insideRun(SampleIndex lo, SampleIndex hi) {
        while (hi - lo >= smallBlock) {
            const Coord c = column(lo);
            const SampleIndex next = firstTrue(lo + 1, hi, lo + columnLength_,
                                               [&](SampleIndex j) { return column(j) != c; });
            if (next <= hi) columnLength_ = next - lo;
            columnPieces(lo, next - 1);
            lo = next;
        }
        for (SampleIndex j = lo; j <= hi; ++j) plain(j);
    }

    // Samples a..b of insideRun in one column.
    void columnPieces(SampleIndex a, SampleIndex b) {
        while (b - a >= smallBlock) {
            const SampleIndex end = std::min(b, a + pieceLength_ - 1);
            if (provenPiece(a, end)) {
                if (end < b) pieceLength_ += std::max(pieceLength_ / 8, smallBlock);
                a = end + 1;
            } else if (end - a < smallPiece) {
                pixelRun(a, end);
                a = end + 1;
            } else {
                pieceLength_ = (end - a + 1) / 2;
            }
        }
        for (SampleIndex j = a; j <= b; ++j) plain(j);
    }

    // Draws samples a..b of one column as one stretch, when that can be proven.
    bool provenPiece(SampleIndex a, SampleIndex b) {
        const FormulaSlope slope = formulaSlope(f_.program, run_.at(a), run_.at(b));
        // The slope's bounds of the values are formulaRange's, or tighter.
        const bool bounded =
            slope.known && std::fabs(slope.lo) < 0x1p120L && std::fabs(slope.hi) < 0x1p120L;
        const FormulaRange range =
            bounded ? FormulaRange{roundToFloat48(slope.lo), roundToFloat48(slope.hi), false, false}
                    : rangeOf(a, b);
        if (range.mayFail) return false;
        if (offScreen(a, b, range)) {
            plain(b);
            return true;
        }
        if (row(range.lo) == row(range.hi)) return onePixel(a, b, row(range.lo));
        if (!bounded) return false;
        if (columnRun(a, b, slope)) return true;
        // Where every sample moves by more than a row, each has a pixel of its own: no
        // shorter piece would do better than the walk pixel by pixel.
        const long double least = std::min(std::fabs(slope.slopeLo), std::fabs(slope.slopeHi));
        if ((slope.slopeLo > 0 || slope.slopeHi < 0) && least * run_.delta * rowsPerUnit() > 1) {
            pixelRun(a, b);
            return true;
        }
        const FormulaRange centred =
            centredRange(f_.program, slope, run_.at(a), run_.at(a + (b - a) / 2), run_.at(b));
        return !centred.mayFail && row(centred.lo) == row(centred.hi) &&
               onePixel(a, b, row(centred.lo));
    }

    // Samples a..b in one pixel, in row `row`: its first and its last draw what all do.
    // When the sample before them drew the same pixel for the second time at least,
    // the first draws nothing more either.
    bool onePixel(SampleIndex a, SampleIndex b, Coord inRow) {
        const bool drawnTwice =
            drawnTwice_ == a - 1 && sweep.pixel.y == inRow && sweep.pixel.x == column(a);
        if (!drawnTwice) plain(a);
        plain(b);
        drawnTwice_ = b;
        return true;
    }

    // Samples a..b of one column as a column run, when their values provably move one
    // way (the rounding of each value, bounded by slope.error, cannot undo the least
    // move the slope allows) and by less than half a row from a sample to the next. The
    // rows and their storing to Float48 keep the order of the values; every row between
    // the ends then holds two samples at least, and the ends' neighbours tell for those.
    bool columnRun(SampleIndex a, SampleIndex b, const FormulaSlope& slope) {
        const long double delta = run_.delta;
        const long double noise = 2 * slope.error;
        const long double least = 1 - 0x1p-60L;
        const bool rising = slope.slopeLo * delta * least > noise;
        const bool falling = -slope.slopeHi * delta * least > noise;
        if (!(delta > 0) || (!rising && !falling)) return false;
        const long double reach = std::max(std::fabs(slope.lo), std::fabs(slope.hi)) + slope.error;
        // The move of a stored value: the extended values' move and the two storings'.
        const long double move =
            std::max(std::fabs(slope.slopeLo), std::fabs(slope.slopeHi)) * delta * (1 + 0x1p-50L) +
            noise + reach * 0x1p-39L + 0x1p-125L;
        // The row positions are sums of such products, each rounded once.
        const long double rows = rowsPerUnit();
        const long double origin = std::fabs(static_cast<long double>(document.xAxisY));
        if (!(move * rows * (1 + 0x1p-50L) + (reach * rows + origin) * 0x1p-58L < 0.5L))
            return false;
        const SampleValue last = valueAt(b);
        const Coord firstRow = row(valueAt(a).y);
        const Coord lastRow = row(last.y);
        bool againAtFirst = true, againAtLast = true;
        if (firstRow != lastRow) {
            againAtFirst = row(valueAt(a + 1).y) == firstRow;
            againAtLast = row(valueAt(b - 1).y) == lastRow;
        }
        paintLineStyle();
        paintColour(Ink::Line);
        paintColumnSamples(column(a), firstRow, lastRow, againAtFirst, againAtLast);
        // What the last sample leaves.
        sweep.sweepX = run_.at(b);
        sweep.sweepY = last.y;
        sweep.pixel = pixelAt(b);
        sweep.steppedOver = false;
        f_.lastValued = true;
        return true;
    }

    // How many rows one unit of value moves at most, on either Y half-axis.
    long double rowsPerUnit() const {
        const DocumentState& d = document;
        const auto slope = [](unsigned spacing, unsigned step) {
            return static_cast<long double>(spacing) / (step == 0 ? 1.0L : step);
        };
        return std::fabs(static_cast<long double>(f_.curve.scaleRatio)) *
               std::max(slope(d.yPlusSpacing, d.yPlusStep), slope(d.yMinusSpacing, d.yMinusStep));
    }

    // Samples lo..hi as insideRun takes them, pixel by pixel: where the next pixel begins
    // is searched with single values from a guess (the last stretch's length), then the
    // stretch before it is proven over its range before it is stepped over.
    void pixelRun(SampleIndex lo, SampleIndex hi) {
        SampleIndex length = 1;
        while (hi - lo >= smallBlock) {
            const ScreenPoint p = pixelAt(lo);
            const bool visible = insideScreen(p);
            const SampleIndex next = firstTrue(lo + 1, hi, lo + length, [&](SampleIndex j) {
                const ScreenPoint q = pixelAt(j);
                return visible ? q != p : insideScreen(q);
            });
            const SampleIndex last = next - 1;
            // The search has valued both samples of a stretch of two: no proof is cheaper.
            const FormulaRange range = last - lo < 2 ? FormulaRange{} : rangeOf(lo, last);
            if (last - lo < 2) {
                for (SampleIndex j = lo; j <= last; ++j) plain(j);
            } else if (range.mayFail || sideOf(range, f_.curve) != Side::Inside) {
                pixelBisect(lo, last);
            } else if (!visible && offScreen(lo, last, range)) {
                plain(last);
            } else if (visible && column(lo) == p.x && column(last) == p.x &&
                       row(range.lo) == p.y && row(range.hi) == p.y) {
                plain(lo);
                plain(last);
            } else {
                pixelBisect(lo, last);
            }
            length = next - lo;
            lo = next;
        }
        for (SampleIndex j = lo; j <= hi; ++j) plain(j);
    }

    // The same samples, by halves, where a stretch could not be proven whole.
    void pixelBisect(SampleIndex lo, SampleIndex hi) {
        if (hi - lo < smallBlock) {
            for (SampleIndex j = lo; j <= hi; ++j) plain(j);
            return;
        }
        const FormulaRange range = rangeOf(lo, hi);
        if (!range.mayFail && sideOf(range, f_.curve) == Side::Inside) {
            if (offScreen(lo, hi, range)) return plain(hi);
            const Coord c = column(lo);
            if (column(hi) == c && row(range.lo) == row(range.hi)) {
                plain(lo);
                return plain(hi);
            }
        }
        const SampleIndex mid = lo + (hi - lo) / 2;
        pixelBisect(lo, mid);
        pixelBisect(mid + 1, hi);
    }

    FormulaCurve& f_;
    const SampleRun& run_;
    SampleIndex columnLength_ = 1;
    // The last sample of a one-pixel piece, whose pixel was drawn twice.
    SampleIndex drawnTwice_ = -2;
    // The inside samples nearBlock has put aside, none when pendingLo_ > pendingHi_.
    SampleIndex pendingLo_ = 0;
    SampleIndex pendingHi_ = -1;
    SampleIndex pieceLength_ = smallBlock;
    struct Kept {
        SampleIndex index = -1;
        SampleValue value;
    };
    mutable std::array<Kept, 32> kept_{};
};

void drawFormulaCurves(void (*slice)(int, long double, long double)) {
    for (int c = 1; c <= curvesToDraw(); ++c) {
        sweep.lineStarted = false;
        const CurveSettings& curve = settingsOf(c);
        if (curve.tableInput != 0) {
            drawCurve(c);
        } else {
            slice(c, curve.intervalXMinus, curve.intervalXPlus);
        }
    }
}

}  // namespace

void drawFormulaSlicePlain(int c, long double from, long double to) {
    FormulaCurve f{settingsOf(c), {}};
    if (!beginFormulaCurve(c, f.program, from, to)) return;
    sweep.sweepX = from;
    do {
        sampleAt(f, sweep.sweepX);
    } while (advanced(to));
    closeCurve(f);
}

namespace {

// The samples of f from sweep.sweepX up to the first at or beyond `to`.
void sweepFast(FormulaCurve& f, long double to) {
    // The first sample begins the line, so it is always taken on its own.
    bool first = true;
    do {
        const SampleRun run =
            first ? SampleRun{}
                  : sampleRunFrom(sweep.sweepX, sweep.step, to, NearZero::SweptThrough);
        first = false;
        if (run.count == 0) {
            sampleAt(f, sweep.sweepX);
        } else {
            RunSweep(f, run).sweepRun();
        }
    } while (advanced(to));
}

}  // namespace

void drawFormulaSliceFast(int c, long double from, long double to) {
    FormulaCurve f{settingsOf(c), {}};
    if (!beginFormulaCurve(c, f.program, from, to)) return;
    sweep.sweepX = from;
    sweepFast(f, to);
    closeCurve(f);
}

std::vector<FormulaPart> formulaCurveParts(int c, int wanted, std::int64_t fewest) {
    const CurveSettings& curve = settingsOf(c);
    const FormulaPart whole{c,
                            static_cast<long double>(curve.intervalXMinus),
                            static_cast<long double>(curve.intervalXPlus),
                            true,
                            true,
                            false};
    FormulaProgram program;
    FormulaFault fault;
    if (wanted < 2 || !parseFormula(curve.formula.view(), program, fault)) return {whole};
    // The runs of the sweep as it takes them, with their samples near the screen; a
    // part may begin at any sample of a run but its first.
    struct NearRun {
        SampleRun run;
        SampleIndex first;  // the samples near the screen: first .. end - 1
        SampleIndex end;
    };
    std::vector<NearRun> runs;
    SampleIndex near = 0;
    const long double step = sweepStep();
    const auto column = [&](long double x) { return sweepPixel(c, x, 0).x; };
    long double x = whole.from;
    for (bool first = true;; first = false) {
        const SampleRun run =
            first ? SampleRun{} : sampleRunFrom(x, step, whole.to, NearZero::SweptThrough);
        if (run.count > 0) {
            const bool rightward = column(run.at(run.last())) >= column(run.at(0));
            const auto beyondStart = [&](SampleIndex j) {
                const Coord k = column(run.at(j));
                return rightward ? k >= -labelReach : k <= screenWidth - 1 + labelReach;
            };
            const auto beyondEnd = [&](SampleIndex j) {
                const Coord k = column(run.at(j));
                return rightward ? k > screenWidth - 1 + labelReach : k < -labelReach;
            };
            const SampleIndex a =
                std::max<SampleIndex>(firstTrueBisect(0, run.last(), beyondStart), 1);
            const SampleIndex b = std::max(firstTrueBisect(a, run.last(), beyondEnd), a);
            runs.push_back({run, a, b});
            near += b - a;
            x = run.at(run.last());
        }
        const long double next = roundToFloat48(x + step);
        if (next == x) break;
        x = next;
        if (x >= whole.to) break;
    }
    const SampleIndex parts =
        std::min<SampleIndex>(wanted, near / std::max<SampleIndex>(fewest, 1));
    if (parts < 2) return {whole};
    std::vector<FormulaPart> cut{whole};
    SampleIndex passed = 0;  // near samples of the runs before
    SampleIndex target = near / parts;
    for (const NearRun& r : runs) {
        SampleIndex after = r.first;  // the first sample of the run a cut may take
        for (SampleIndex j = r.first + (target - passed); j < r.end && target < near;
             j = r.first + (target - passed)) {
            // The sample before the cut must have a value; a few later cuts are tried.
            j = std::max(j, after);
            for (SampleIndex k = j; k < std::min(j + 16, r.end); ++k) {
                long double y = 0;
                if (!evaluateFormula(program, r.run.at(k - 1), y)) continue;
                cut.back().to = r.run.at(k);
                cut.back().last = false;
                FormulaPart part = whole;
                part.from = r.run.at(k);
                part.first = false;
                part.outsideBefore = !(curve.intervalYMinus <= y && y <= curve.intervalYPlus);
                cut.push_back(part);
                after = k + 1;
                break;
            }
            target += near / parts;
        }
        passed += r.end - r.first;
    }
    return cut;
}

void drawFormulaPartFast(const FormulaPart& part) {
    const CurveSettings& curve = settingsOf(part.curve);
    FormulaCurve f{curve, {}};
    // The whole curve's start, so that its samples are stepped over from the same x.
    if (!beginFormulaCurve(part.curve, f.program, curve.intervalXMinus, curve.intervalXPlus))
        return;
    if (!part.first) {
        sweep.lineStarted = true;
        sweep.outsideInterval = part.outsideBefore;
        f.lastValued = true;
    }
    sweep.sweepX = part.from;
    sweepFast(f, part.to);
    if (part.last) closeCurve(f);
}

void drawFormulaCurvesPlain() { drawFormulaCurves(drawFormulaSlicePlain); }

void drawFormulaCurvesFast() {
    if (const RunObserver* observer = runObserver();
        observer != nullptr && observer->watchesSweep()) {
        drawFormulaCurvesPlain();
        return;
    }
    // An observer is told of marked points in the order they are drawn, so it keeps the
    // curves on one thread.
    if (runObserver() == nullptr && drawCurvesOnThreads()) return;
    drawFormulaCurves(drawFormulaSliceFast);
}
