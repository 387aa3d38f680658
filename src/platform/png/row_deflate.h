#pragma once
// A zlib stream of picture rows, each packed against itself and the row above: the
// screen's long runs of one colour and its rows that repeat the one above (and every
// row of a scaled picture) become matches one byte or one row back, in the fixed codes.
// It packs about as small as zlib's run-length strategy, in a fraction of the time,
// and touches no more memory than two rows and what it writes.

#include <cstddef>
#include <cstdint>
#include <vector>

class RowDeflater {
  public:
    // Every row has rowBytes bytes (PNG's filter byte included), at most deflate's window
    // of 32768, since a row refers to the one before it.
    explicit RowDeflater(std::size_t rowBytes);

    void addRow(const std::uint8_t* row);
    // The whole stream: header, the compressed rows and the checksum of the raw bytes.
    const std::vector<std::uint8_t>& finish();

  private:
    void put(std::uint32_t bits, int count);
    void putMatch(std::size_t length, std::uint32_t distanceBits, int distanceCount);

    std::size_t rowBytes_;
    std::vector<std::uint8_t> previous_;  // the row before, empty before the first
    std::vector<std::uint8_t> out_;
    std::uint64_t pending_ = 0;  // bits not yet written, the first in bit 0
    int pendingCount_ = 0;
    std::uint32_t adlerLow_ = 1, adlerHigh_ = 0;
    // The distance codes of one byte back and one row back, with their extra bits.
    std::uint32_t byteBackBits_ = 0, rowBackBits_ = 0;
    int byteBackCount_ = 0, rowBackCount_ = 0;
};
