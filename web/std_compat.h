#pragma once
// Included first in every file of the browser build: the C++20 library parts that the
// standard library of Debian's emscripten (3.1.6) still lacks.

#include <charconv>
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace std {
// Decimal numbers only (the program checks a number's shape before it converts it):
// correctly rounded by strtof, out of range when a finite text gives an infinity or
// a text with a non-zero digit gives 0, the value then left as it was.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    const string text(first, last);
    char* end = nullptr;
    const float parsed = strtof(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, errc::invalid_argument};
    const string_view taken(first, static_cast<size_t>(stop - first));
    const bool nonZeroDigit =
        taken.substr(0, taken.find_first_of("eE")).find_first_of("123456789") != string_view::npos;
    if (isinf(parsed) || (parsed == 0.0f && nonZeroDigit)) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}
}  // namespace std
#endif
