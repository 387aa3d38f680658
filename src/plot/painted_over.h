#pragma once
// Which replays of a kept record the next curve's replay paints over entirely, so that
// they can be left out. Two curves that differ only in their line colour make the same
// calls from the record; every call but a filled marker's fill lights pixels that do
// not depend on the screen, and a fill reads only the pixels inside its rings. Where no
// pixel inside any of the record's filled markers holds either curve's colour, the two
// colours differ and the second is not red, each curve's fills stop exactly where its
// own line-coloured pixels are, whatever came from the other curve's calls: both curves
// light the same pixels, each in the same ink, and the second leaves the screen as it
// alone would. A red first curve paints everything red, red from before included, so
// its fills stop at least where the second curve's do and light nothing it does not.

#include <cstdint>
#include <vector>

#include "core/document_state.h"
#include "plot/sweep_paint.h"

class PaintedOver {
  public:
    explicit PaintedOver(const PaintRecord& record) : record_(&record) {}

    // Whether replaying the record for `curve` and then for `next` leaves the screen and
    // the graphics state that replaying it for `next` alone leaves.
    bool coveredBy(const CurveSettings& curve, const CurveSettings& next);
    // Whether coveredBy may say so on some screen, whatever the record holds.
    static bool mayCover(const CurveSettings& curve, const CurveSettings& next);
    // To be told whenever the screen changed since the last question.
    void screenChanged() { coloursKnown_ = false; }
    // To be told when the record holds other calls.
    void recordChanged();

  private:
    // Marks the pixels the record's filled markers may read for a curve of this marker
    // size and line thickness; false where a fill may read beyond its rings.
    bool findReads(std::uint16_t size, bool thick);

    const PaintRecord* record_;
    bool readsKnown_ = false;
    bool readsBounded_ = false;
    std::uint16_t readsSize_ = 0;
    bool readsThick_ = false;
    std::vector<std::uint8_t> reads_;        // 1 where a fill may read, a byte per pixel
    std::vector<std::uint32_t> readPixels_;  // those pixels, each once, for the colour scan
    bool coloursKnown_ = false;
    std::uint32_t colours_ = 0;  // bit i set where a pixel that a fill may read holds index i
};
