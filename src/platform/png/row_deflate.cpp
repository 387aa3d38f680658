#include "platform/png/row_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct Code {
    std::uint32_t bits;  // first bit in bit 0, as the stream takes them
    int count;
};

constexpr std::uint32_t reversed(std::uint32_t code, int count) {
    std::uint32_t result = 0;
    for (int i = 0; i < count; ++i) result |= ((code >> i) & 1u) << (count - 1 - i);
    return result;
}

// The fixed code of a literal or length symbol; a Huffman code goes out from its top bit.
constexpr Code fixedCode(std::uint32_t symbol) {
    if (symbol < 144) return {reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {reversed(symbol - 256, 7), 7};
    return {reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<Code, 256> literalCodes = [] {
    std::array<Code, 256> codes{};
    for (std::uint32_t i = 0; i < 256; ++i) codes[i] = fixedCode(i);
    return codes;
}();

constexpr std::size_t shortestMatch = 3;
constexpr std::size_t longestMatch = 258;

// Each match length's symbol code with its extra bits after it.
constexpr std::array<Code, longestMatch + 1> lengthCodes = [] {
    constexpr std::array<std::uint32_t, 29> base{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr std::array<int, 29> extra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Code, longestMatch + 1> codes{};
    for (std::uint32_t length = shortestMatch; length <= longestMatch; ++length) {
        std::size_t i = base.size() - 1;
        while (base[i] > length) --i;
        const Code symbol = fixedCode(257 + static_cast<std::uint32_t>(i));
        codes[length] = {symbol.bits | (length - base[i]) << symbol.count, symbol.count + extra[i]};
    }
    return codes;
}();

// A distance's five-bit code with its extra bits after it.
Code distanceCode(std::size_t distance) {
    constexpr std::array<std::uint32_t, 30> base{
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    std::size_t i = base.size() - 1;
    while (base[i] > distance) --i;
    const int extra = i < 4 ? 0 : static_cast<int>(i / 2 - 1);
    const auto code = static_cast<std::uint32_t>(i);
    return {reversed(code, 5) | (static_cast<std::uint32_t>(distance) - base[i]) << 5, 5 + extra};
}

// How many of the first `limit` bytes of a and b agree.
std::size_t commonLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t k = 0;
    for (; k + 8 <= limit; k += 8) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (const std::uint64_t differ = x ^ y; differ != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                       : std::countl_zero(differ);
            return k + static_cast<std::size_t>(bit / 8);
        }
    }
    while (k < limit && a[k] == b[k]) ++k;
    return k;
}

// Over blocks of sixteen bytes: the sum of the bytes, the sum over the blocks of the
// bytes before each, and the sum of each byte times its place from the block's end
// (sixteen for the first). Within bytesBeforeReducing bytes none overflows 32 bits.
struct BlockSums {
    std::uint64_t bytes = 0, before = 0, weighted = 0;
};

#if defined(__SSE2__)
BlockSums blockSums(const std::uint8_t* at, std::size_t blocks) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i bytes = zero, before = zero, weighted = zero;
    for (std::size_t j = 0; j < blocks; ++j, at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        before = _mm_add_epi32(before, bytes);
        bytes = _mm_add_epi32(bytes, _mm_sad_epu8(v, zero));  // two sums, in lanes 0 and 2
        weighted =
            _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
    }
    alignas(16) std::uint32_t b[4], p[4], w[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(b), bytes);
    _mm_store_si128(reinterpret_cast<__m128i*>(p), before);
    _mm_store_si128(reinterpret_cast<__m128i*>(w), weighted);
    return {std::uint64_t{b[0]} + b[2], std::uint64_t{p[0]} + p[2],
            std::uint64_t{w[0]} + w[1] + w[2] + w[3]};
}
#else
BlockSums blockSums(const std::uint8_t* at, std::size_t blocks) {
    BlockSums sums;
    for (std::size_t j = 0; j < blocks; ++j, at += 16) {
        sums.before += sums.bytes;
        for (std::uint32_t k = 0; k < 16; ++k) {
            sums.bytes += at[k];
            sums.weighted += (16 - k) * at[k];
        }
    }
    return sums;
}
#endif

}  // namespace

RowDeflater::RowDeflater(std::size_t rowBytes) : rowBytes_(rowBytes) {
    // A 32 KB window, deflate, the fastest level; one final block in the fixed codes.
    out_ = {0x78, 0x01};
    put(1, 1);
    put(1, 2);
    const Code byteBack = distanceCode(1), rowBack = distanceCode(rowBytes);
    byteBackBits_ = byteBack.bits;
    byteBackCount_ = byteBack.count;
    rowBackBits_ = rowBack.bits;
    rowBackCount_ = rowBack.count;
}

void RowDeflater::put(std::uint32_t bits, int count) {
    pending_ |= std::uint64_t{bits} << pendingCount_;
    pendingCount_ += count;
    if (pendingCount_ >= 32) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(pending_ >> (8 * i)));
        pending_ >>= 32;
        pendingCount_ -= 32;
    }
}

void RowDeflater::putMatch(std::size_t length, std::uint32_t distanceBits, int distanceCount) {
    const Code& code = lengthCodes[length];
    put(code.bits, code.count);
    put(distanceBits, distanceCount);
}

void RowDeflater::addRow(const std::uint8_t* row) {
    // The checksum, sixteen bytes at a time: over a block the high sum gains sixteen
    // times the low one and each byte times the number of sums it enters. The sums are
    // reduced before they could overflow.
    constexpr std::uint32_t adlerBase = 65521;
    constexpr std::size_t bytesBeforeReducing = 5552;
    std::uint32_t low = adlerLow_, high = adlerHigh_;
    for (std::size_t at = 0; at < rowBytes_;) {
        const std::size_t end = std::min(rowBytes_, at + bytesBeforeReducing);
        const std::size_t blocks = (end - at) / 16;
        const BlockSums sums = blockSums(row + at, blocks);
        high += static_cast<std::uint32_t>(16 * (blocks * low + sums.before) + sums.weighted);
        low += static_cast<std::uint32_t>(sums.bytes);
        for (at += 16 * blocks; at < end; ++at) {
            low += row[at];
            high += low;
        }
        low %= adlerBase;
        high %= adlerBase;
    }
    adlerLow_ = low;
    adlerHigh_ = high;
    // Greedy: at each byte the longer of the match one row back and the run of the byte
    // before (which codes shorter when they tie), or the byte itself.
    const std::uint8_t* const above = previous_.empty() ? nullptr : previous_.data();
    for (std::size_t i = 0; i < rowBytes_;) {
        const std::size_t limit = std::min(longestMatch, rowBytes_ - i);
        const std::size_t up = above != nullptr ? commonLength(row + i, above + i, limit) : 0;
        const std::size_t run = i > 0 && up < limit ? commonLength(row + i, row + i - 1, limit) : 0;
        if (std::max(up, run) < shortestMatch) {
            put(literalCodes[row[i]].bits, literalCodes[row[i]].count);
            ++i;
        } else if (run >= up) {
            putMatch(run, byteBackBits_, byteBackCount_);
            i += run;
        } else {
            putMatch(up, rowBackBits_, rowBackCount_);
            i += up;
        }
    }
    previous_.assign(row, row + rowBytes_);
}

const std::vector<std::uint8_t>& RowDeflater::finish() {
    put(0, 7);  // the end of the block
    while (pendingCount_ > 0) {
        out_.push_back(static_cast<std::uint8_t>(pending_));
        pending_ >>= 8;
        pendingCount_ -= 8;
    }
    pendingCount_ = 0;
    const std::uint32_t adler = adlerHigh_ << 16 | adlerLow_;
    for (int shift = 24; shift >= 0; shift -= 8)
        out_.push_back(static_cast<std::uint8_t>(adler >> shift));
    return out_;
}
