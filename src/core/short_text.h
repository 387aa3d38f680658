#pragma once
// A length-prefixed single-byte text of fixed capacity, as the document's texts are
// stored: no allocation, and anything longer is cut to the capacity.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t Capacity>
struct ShortText {
    static_assert(Capacity <= 255);
    std::uint8_t length = 0;
    std::array<char, Capacity> chars{};

    static constexpr std::size_t capacity() { return Capacity; }
    std::string_view view() const { return {chars.data(), length}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return length == 0; }
    void assign(std::string_view text) {
        length = static_cast<std::uint8_t>(text.size() < Capacity ? text.size() : Capacity);
        for (std::size_t i = 0; i < length; ++i) chars[i] = text[i];
    }
    bool operator==(const ShortText& other) const { return view() == other.view(); }
};

using Text40 = ShortText<40>;
