#include "plot/curve_threads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/document_state.h"
#include "platform/runtime/run_state.h"
#include "platform/runtime/usable_cores.h"
#include "plot/curve_sweep.h"
#include "plot/sweep_paint.h"

namespace {

int threadsSet = 0;
// The records of the widest documents' curves, whose curves draw up to about three million
// lines each, while they wait for their turn.
constexpr std::size_t defaultRoom = std::size_t{4} << 20;  // 16 MB
std::size_t roomSet = 0;
const RunStateEntry threadsEntry([] {
    threadsSet = 0;
    roomSet = 0;
});

const CurveSettings& settingsOf(int c) { return document.curves[static_cast<std::size_t>(c)]; }
bool isFormulaCurve(int c) { return settingsOf(c).tableInput == 0; }

// What a curve swept alone starts from, in place of what the curves before it leave.
// A curve's sweep never reads those: its value and pixel are only set, never read, before
// its first sample with a value, its position before its first sample. Where the curve
// sets none of them (no sample has a value, the formula does not parse) they keep what
// the curves before left.
constexpr ScreenPoint unsetPixel{farCoordinate + 1, farCoordinate + 1};

CurveSweep aloneStart() {
    CurveSweep start;
    start.sweepX = std::numeric_limits<long double>::quiet_NaN();
    start.sweepY = std::numeric_limits<long double>::quiet_NaN();
    start.pixel = unsetPixel;
    return start;
}

// (before by value: the sanitizer build misread a reference to the thread's own sweep.)
CurveSweep continued(const CurveSweep before, CurveSweep end) {
    if (std::isnan(end.sweepX)) end.sweepX = before.sweepX;
    if (std::isnan(end.sweepY)) end.sweepY = before.sweepY;
    if (end.pixel == unsetPixel) end.pixel = before.pixel;
    return end;
}

// One formula curve swept alone: its calls in blocks, handed over as they fill.
struct Job {
    int curve = 0;
    PaintRecord kept;  // the block being kept
    std::deque<PaintRecord> blocks;
    CurveSweep end;
    bool done = false;
    bool refused = false;  // room was refused: the curve is swept again at its turn
};

// The curves of one chart, their records and the room they share. The curve whose turn
// it is always gets room, and its blocks are painted as they come; the others get room
// while the records waiting hold less than the room, or else are refused. A curve is
// refused only before its turn, so none of its calls has been made.
class CurveThreads {
  public:
    CurveThreads(FormulaSlice slice, std::size_t room) : slice_(slice), room_(room) {
        for (int c = 1; c <= curvesToDraw(); ++c) {
            if (!isFormulaCurve(c)) continue;
            jobs_.push_back(std::make_unique<Job>());
            jobs_.back()->curve = c;
        }
        const std::size_t threads =
            std::min(static_cast<std::size_t>(curveThreads()), jobs_.size());
        try {
            for (std::size_t t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: then every curve is swept at its turn.
        }
    }

    ~CurveThreads() {
        {
            const std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    CurveThreads(const CurveThreads&) = delete;
    CurveThreads& operator=(const CurveThreads&) = delete;

    void draw() {
        std::size_t next = 0;
        for (int c = 1; c <= curvesToDraw(); ++c) {
            sweep.lineStarted = false;
            if (!isFormulaCurve(c)) {
                drawCurve(c);
                continue;
            }
            Job& job = *jobs_[next];
            {
                const std::lock_guard lock(mutex_);
                turn_ = next++;
            }
            if (replayed(job)) {
                sweep = continued(sweep, job.end);
            } else {
                const CurveSettings& curve = settingsOf(c);
                slice_(c, curve.intervalXMinus, curve.intervalXPlus);
            }
        }
    }

  private:
    // The room of job `index`.
    class Room final : public PaintRecordRoom {
      public:
        Room(CurveThreads& owner, std::size_t index) : owner_(owner), index_(index) {}
        bool claim(std::size_t words) override { return owner_.claim(index_, words); }
        void handOver(PaintRecord& record) override { owner_.handOver(index_, record); }

      private:
        CurveThreads& owner_;
        std::size_t index_;
    };

    void work() {
        for (;;) {
            const std::size_t index = taken_.fetch_add(1);
            if (index >= jobs_.size()) return;
            Job& job = *jobs_[index];
            const bool complete = sweepAlone(job, index);
            const std::lock_guard lock(mutex_);
            if (complete) {
                handOverLocked(job, job.kept);
            } else {
                job.refused = true;
                used_ -= paintRecordWords(job.kept);
                job.kept = PaintRecord{};
                for (const PaintRecord& block : job.blocks) used_ -= paintRecordWords(block);
                job.blocks.clear();
            }
            job.done = true;
            changed_.notify_all();
            if (cancelled_) return;
        }
    }

    // Whether the curve's sweep kept all its calls.
    bool sweepAlone(Job& job, std::size_t index) {
        Room room(*this, index);
        sweep = aloneStart();
        try {
            startUnpaintedRecord(job.kept, room);
            const CurveSettings& curve = settingsOf(job.curve);
            slice_(job.curve, curve.intervalXMinus, curve.intervalXPlus);
            stopPaintRecord();
            job.end = sweep;
            return true;
        } catch (const PaintRecordEnded&) {
            return false;
        } catch (...) {
            // Swept again at its turn, where whatever failed fails as it would have.
            stopPaintRecord();
            return false;
        }
    }

    bool claim(std::size_t index, std::size_t words) {
        const std::lock_guard lock(mutex_);
        if (cancelled_ || (index != turn_ && used_ + words > room_)) return false;
        used_ += words;
        return true;
    }

    void handOver(std::size_t index, PaintRecord& record) {
        const std::lock_guard lock(mutex_);
        handOverLocked(*jobs_[index], record);
        changed_.notify_all();
    }

    void handOverLocked(Job& job, PaintRecord& record) {
        job.blocks.push_back(std::move(record));
        record = PaintRecord{};
    }

    // Makes the calls of the job's blocks as they come; false when the curve was refused.
    bool replayed(Job& job) {
        if (workers_.empty()) return false;
        for (;;) {
            PaintRecord block;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return job.done || !job.blocks.empty(); });
                if (job.blocks.empty()) return !job.refused;
                block = std::move(job.blocks.front());
                job.blocks.pop_front();
            }
            sweep.curve = job.curve;
            replayPaintRecord(block);
            const std::lock_guard lock(mutex_);
            used_ -= paintRecordWords(block);
        }
    }

    FormulaSlice slice_;
    std::size_t room_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::vector<std::thread> workers_;
    std::atomic<std::size_t> taken_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t used_ = 0;  // words of the records' blocks
    std::size_t turn_ = 0;  // the job whose curve is painted now
    bool cancelled_ = false;
};

}  // namespace

int curveThreads() { return threadsSet > 0 ? threadsSet : usableCores(); }

void setCurveThreads(int n) { threadsSet = std::max(n, 0); }

void setCurveRecordRoom(std::size_t words) { roomSet = words; }

bool curvesGainFromThreads() {
    if (curveThreads() < 2) return false;
    int formulas = 0;
    for (int c = 1; c <= curvesToDraw(); ++c) formulas += isFormulaCurve(c) ? 1 : 0;
    return formulas >= 2;
}

void drawCurvesOnThreads(FormulaSlice slice) {
    CurveThreads threads(slice, roomSet > 0 ? roomSet : defaultRoom);
    threads.draw();
}
