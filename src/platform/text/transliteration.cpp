#include "platform/text/transliteration.h"

#include <iconv.h>
#include <locale.h>

#include <array>

#include "platform/text/cp437.h"

namespace {

// glibc transliterates by the tables of the thread's LC_CTYPE locale; in the "C" locale
// every letter it lacks becomes "?". A UTF-8 locale of its own, set only around the
// conversion, leaves the program's locale alone.
locale_t transliterationLocale() {
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            if (const locale_t found = newlocale(LC_CTYPE_MASK, name, nullptr)) return found;
        }
        return locale_t{nullptr};
    }();
    return locale;
}

std::string transliterate(char32_t character) {
    std::string utf8;
    appendUtf8(utf8, character);
    const locale_t locale = transliterationLocale();
    const locale_t previous = locale != nullptr ? uselocale(locale) : nullptr;
    std::string out;
    const iconv_t converter = iconv_open("CP437//TRANSLIT", "UTF-8");
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        std::array<char, 32> buffer{};
        char* in = utf8.data();
        std::size_t inLeft = utf8.size();
        char* target = buffer.data();
        std::size_t targetLeft = buffer.size();
        if (iconv(converter, &in, &inLeft, &target, &targetLeft) != static_cast<std::size_t>(-1))
            out.assign(buffer.data(), static_cast<std::size_t>(target - buffer.data()));
        iconv_close(converter);
    }
    if (previous != nullptr) uselocale(previous);
    // A lone "?" is what glibc puts for a character it cannot spell at all.
    if (out == "?") return {};
    return out;
}

}  // namespace

std::string cp437ForTypedCharacter(char32_t character) {
    if (const int code = unicodeToCp437(character); code >= 0)
        return std::string(1, static_cast<char>(code));
    // Control characters (C0, DEL, C1) and what no Unicode character is.
    if (character < 0xA0 || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return {};
    std::string codes;
    for (const char c : transliterate(character)) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127) codes.push_back(c);
    }
    return codes;
}
