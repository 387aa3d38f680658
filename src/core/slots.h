#pragma once
// A fixed array indexed from 1, as the curves (1-10) and table points (1-10) are.
// An index outside 1..N is a programming error and stops the program at once, so no
// value a document brings can ever address memory outside the array.

#include <array>
#include <cstddef>
#include <cstdlib>

template <class T, std::size_t N>
struct Slots {
    std::array<T, N> items{};

    static constexpr std::size_t size() { return N; }
    static constexpr bool valid(std::size_t i) { return i >= 1 && i <= N; }
    T& operator[](std::size_t i) {
        if (!valid(i)) std::abort();
        return items[i - 1];
    }
    const T& operator[](std::size_t i) const {
        if (!valid(i)) std::abort();
        return items[i - 1];
    }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const Slots&) const = default;
};
