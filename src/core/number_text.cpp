#include "core/number_text.h"

std::string formatThreeDigits(std::int32_t n) {
    // Only the last three digits are kept; a negative value (never passed) keeps its
    // magnitude's digits rather than faulting.
    std::int64_t v = n < 0 ? -static_cast<std::int64_t>(n) : n;
    v %= 1000;
    std::string text(3, '0');
    for (int i = 2; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return text;
}

std::string stripLeadingZeros(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == '0') ++first;
    return std::string(text.substr(first));
}

std::string formatNumber(std::int32_t n) {
    // The text type that holds the result takes nine characters; the values shown are
    // never longer, and a longer one keeps its first nine.
    std::string text = std::to_string(n);
    if (text.size() > 9) text.resize(9);
    return text;
}
