#pragma once
// How an Enter changes a switch or a small choice in place. A document file may bring
// any byte in these fields, so each rule says what it does with values outside its range.

#include <cstdint>

// A switch: 0 becomes 1, any other value becomes 0.
inline void toggle(std::uint8_t& field) { field = field == 0 ? 1 : 0; }

// +1, and a result above last becomes first: a value from outside the range starts over.
inline std::uint8_t cycledWithin(std::uint8_t value, int first, int last) {
    const int next = value + 1;
    return static_cast<std::uint8_t>(next > last ? first : next);
}

// +1 in 8 bits, and only a result of exactly wrap becomes first: a value from outside the
// range goes on counting (255 goes to 0) until it comes round.
inline std::uint8_t cycledAt(std::uint8_t value, int wrap, int first) {
    const auto next = static_cast<std::uint8_t>(value + 1);
    return static_cast<std::uint8_t>(next == wrap ? first : next);
}
