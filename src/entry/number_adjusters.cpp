#include "entry/number_adjusters.h"

namespace {

// The step a key gives to a 16-bit setting; 0 for every other key.
int wordStep(unsigned char key) {
    switch (key) {
        case '+': return 1;
        case '-': return -1;
        case '*': return 30;
        case '/': return -30;
        default: return 0;
    }
}

// The 32-bit settings also take the larger steps; F2 and F4 arrive as '<' and '>'.
int longStep(unsigned char key) {
    switch (key) {
        case ']': return 100;
        case '[': return -100;
        case '.':
        case '>': return 1000;
        case ',':
        case '<': return -1000;
        default: return wordStep(key);
    }
}

// Bounds only on the side the step moved toward: a value that already lay beyond the
// other bound stays there until a step toward that bound brings it back.
std::int64_t bounded(std::int64_t moved, int step, std::int64_t lower, std::int64_t upper) {
    if (step > 0 && moved > upper) return upper;
    if (step < 0 && moved < lower) return lower;
    return moved;
}

}  // namespace

void adjustWord(std::uint16_t& value, std::uint16_t lower, std::uint16_t upper, unsigned char key) {
    const int step = wordStep(key);
    if (step != 0) {
        // Worked out in a wider signed number so that 0 - 1 does not wrap to 65535 and
        // 65535 + 30 does not wrap to 29 before the bound is applied. The bounded result
        // always lies within 0..65535.
        const std::int64_t moved = bounded(std::int64_t{value} + step, step, lower, upper);
        value = static_cast<std::uint16_t>(moved);
    }
    // Crossed bounds come from settings that no longer leave room (a spacing with its axis
    // at the screen edge); the value then becomes one above the upper bound at any key.
    // The sum is formed in 32 bits and only its low 16 bits are kept.
    if (upper < lower) value = static_cast<std::uint16_t>((std::int32_t{upper} + 1) & 0xFFFF);
}

void adjustLong(std::int32_t& value, std::int32_t lower, std::int32_t upper, unsigned char key) {
    const int step = longStep(key);
    if (step != 0) {
        // The 64-bit sum cannot overflow, and bounding it on the side it moved toward
        // brings it back within the 32-bit range: a step up ends at most at upper, a step
        // down at least at lower, or else it stayed between the value and those bounds.
        const std::int64_t moved = bounded(std::int64_t{value} + step, step, lower, upper);
        value = static_cast<std::int32_t>(moved);
    }
    // upper < lower implies upper < INT32_MAX, but the sum is formed in 64 bits anyway
    // so that no caller's bounds can make it overflow.
    if (upper < lower) value = static_cast<std::int32_t>(std::int64_t{upper} + 1);
}
