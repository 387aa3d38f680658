#include "platform/png/row_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The rows back from the stream through zlib, which also checks the checksum.
std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& stream, std::size_t size) {
    std::vector<std::uint8_t> raw(size + 1);
    uLongf length = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &length, stream.data(), static_cast<uLong>(stream.size())) != Z_OK)
        return {};
    raw.resize(length);
    return raw;
}

struct RowsCase {
    const char* name;
    std::size_t rowBytes;
    int rows;
    int colours;             // bytes drawn from 0 .. colours - 1
    int repeatOdds;          // one row in this many repeats the row above
    int runOdds;             // one byte in this many starts a new value, the others repeat it
    std::size_t packsBelow;  // the stream is smaller than the rows over this, or 0
};

TEST(RowDeflateTest, RowsComeBackAsTheyWent) {
    // Runs longer than the longest match, rows repeated whole or in part (the only
    // matches one row back), rows of one byte, the widest scaled row, and noise.
    const RowsCase cases[] = {
        {"screen", 321, 480, 4, 2, 40, 8},
        {"one colour", 321, 40, 1, 1, 1, 50},
        {"short rows", 1, 50, 3, 2, 2, 0},
        {"two-byte rows", 2, 50, 2, 2, 2, 0},
        {"widest", 2561, 24, 16, 2, 2, 0},
        {"noise", 321, 30, 256, 1000, 1, 0},
        {"long runs", 1000, 20, 2, 4, 500, 20},
        // Rows longer than the checksum's stretch between reductions.
        {"long noise", 12000, 6, 256, 1000, 1, 0},
    };
    std::mt19937 random(26);
    for (const RowsCase& c : cases) {
        std::vector<std::uint8_t> raw;
        std::vector<std::uint8_t> row(c.rowBytes);
        RowDeflater deflater(c.rowBytes);
        for (int y = 0; y < c.rows; ++y) {
            const bool repeat = y > 0 && random() % static_cast<unsigned>(c.repeatOdds) == 0;
            for (std::size_t x = 0; x < c.rowBytes; ++x) {
                // A repeated row may change a little on the way.
                if (repeat && random() % 50 != 0) continue;
                const bool run = x > 0 && random() % static_cast<unsigned>(c.runOdds) != 0;
                row[x] =
                    run ? row[x - 1]
                        : static_cast<std::uint8_t>(random() % static_cast<unsigned>(c.colours));
            }
            raw.insert(raw.end(), row.begin(), row.end());
            deflater.addRow(row.data());
        }
        const std::vector<std::uint8_t> stream = deflater.finish();
        EXPECT_EQ(inflated(stream, raw.size()), raw) << c.name;
        // Long runs and repeated rows pack to a small part of their size.
        if (c.packsBelow != 0) {
            EXPECT_LT(stream.size(), raw.size() / c.packsBelow) << c.name;
        }
    }
}

}  // namespace
