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
#include "plot/formula_sweep.h"
#include "plot/sweep_paint.h"

namespace {

int threadsSet = 0;
// The records waiting for their turn. The widest documents' curves draw up to about
// three million lines each; with 12 MB the widest document with ten formulas takes about
// 20 MB as a whole process, and with less room its parts wait more.
constexpr std::size_t defaultRoom = std::size_t{3} << 20;  // 12 MB
std::size_t roomSet = 0;
// Below this many samples near the screen a part costs more than it saves.
constexpr std::int64_t defaultPartSamples = std::int64_t{1} << 20;
std::int64_t partSamplesSet = 0;
// Several parts a thread: the records of the parts in progress stay small, and a thread
// done early takes another part.
constexpr int partsPerThread = 8;
const RunStateEntry threadsEntry([] {
    threadsSet = 0;
    roomSet = 0;
    partSamplesSet = 0;
});

const CurveSettings& settingsOf(int c) { return document.curves[static_cast<std::size_t>(c)]; }
bool isFormulaCurve(int c) { return settingsOf(c).tableInput == 0; }

// What a part swept alone starts from, in place of what the parts before it leave. A
// part's sweep never reads those: its value and pixel are only set, never read, before
// its first sample with a value, its position before its first sample. Where the part
// sets none of them (no sample has a value, the formula does not parse) they keep what
// the parts before left.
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

// One part of a formula curve swept alone: its calls in blocks, handed over as they fill.
struct Job {
    struct Block {
        PaintRecord calls;
        std::size_t words;  // claimed for it
    };
    FormulaPart part;
    PaintRecord kept;  // the block being kept
    std::size_t keptWords = 0;
    std::deque<Block> blocks;
    CurveSweep end;
    bool done = false;
    std::size_t held = 0;  // words of its blocks not yet painted
    bool refused = false;  // room was refused: the part is swept again at its turn
};

// The parts of one chart, their records and the room they share. The part whose turn
// it is always gets room, and its blocks are painted as they come. The others get room
// while the records waiting hold less than the room, or wait for the parts before them
// to be painted; a part whose own record would not fit in the room is refused. A part is
// refused only before its turn, so none of its calls has been made.
class CurveThreads {
  public:
    CurveThreads(std::vector<FormulaPart> parts, std::size_t threads, std::size_t room)
        : room_(room) {
        for (const FormulaPart& part : parts) {
            jobs_.push_back(std::make_unique<Job>());
            jobs_.back()->part = part;
        }
        try {
            for (std::size_t t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: then every part is swept at its turn.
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
            for (; next < jobs_.size() && jobs_[next]->part.curve == c; ++next) {
                Job& job = *jobs_[next];
                {
                    const std::lock_guard lock(mutex_);
                    turn_ = next;
                }
                changed_.notify_all();
                if (replayed(job)) {
                    sweep = continued(sweep, job.end);
                } else {
                    drawFormulaPartFast(job.part);
                }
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
                used_ -= job.held;
                job.held = 0;
                job.kept = PaintRecord{};
                job.keptWords = 0;
                job.blocks.clear();
            }
            job.done = true;
            changed_.notify_all();
            if (cancelled_) return;
        }
    }

    // Whether the part's sweep kept all its calls.
    bool sweepAlone(Job& job, std::size_t index) {
        Room room(*this, index);
        sweep = aloneStart();
        try {
            startUnpaintedRecord(job.kept, room);
            drawFormulaPartFast(job.part);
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
        std::unique_lock lock(mutex_);
        Job& job = *jobs_[index];
        for (;;) {
            if (cancelled_) return false;
            if (index == turn_ || used_ + words <= room_) break;
            if (job.held + words > room_) return false;
            changed_.wait(lock);
        }
        used_ += words;
        job.held += words;
        job.keptWords += words;
        return true;
    }

    void handOver(std::size_t index, PaintRecord& record) {
        const std::lock_guard lock(mutex_);
        handOverLocked(*jobs_[index], record);
        changed_.notify_all();
    }

    void handOverLocked(Job& job, PaintRecord& record) {
        job.blocks.push_back({std::move(record), job.keptWords});
        record = PaintRecord{};
        job.keptWords = 0;
    }

    // Makes the calls of the job's blocks as they come; false when the part was refused.
    bool replayed(Job& job) {
        if (workers_.empty()) return false;
        for (;;) {
            Job::Block block;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return job.done || !job.blocks.empty(); });
                if (job.blocks.empty()) return !job.refused;
                block = std::move(job.blocks.front());
                job.blocks.pop_front();
            }
            sweep.curve = job.part.curve;
            replayPaintRecord(block.calls);
            {
                const std::lock_guard lock(mutex_);
                used_ -= block.words;
                job.held -= block.words;
            }
            changed_.notify_all();
        }
    }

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

void setCurvePartSamples(std::int64_t samples) { partSamplesSet = samples; }

bool drawCurvesOnThreads() {
    const int threads = curveThreads();
    if (threads < 2) return false;
    std::vector<FormulaPart> parts;
    for (int c = 1; c <= curvesToDraw(); ++c) {
        if (!isFormulaCurve(c)) continue;
        const std::vector<FormulaPart> cut = formulaCurveParts(
            c, threads * partsPerThread, partSamplesSet > 0 ? partSamplesSet : defaultPartSamples);
        parts.insert(parts.end(), cut.begin(), cut.end());
    }
    if (parts.size() < 2) return false;
    const std::size_t workers = std::min(static_cast<std::size_t>(threads), parts.size());
    CurveThreads(std::move(parts), workers, roomSet > 0 ? roomSet : defaultRoom).draw();
    return true;
}
