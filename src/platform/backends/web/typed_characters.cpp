// Typed characters in code page 437 for the browser build, whose C library has no
// transliteration: the code page's own characters, and the letters of Czech and Slovak
// keyboards spelled as the desktop spells them.
#include "platform/text/cp437.h"
#include "platform/text/plain_letters.h"
#include "platform/text/transliteration.h"

std::string cp437ForTypedCharacter(char32_t character) {
    if (const int code = unicodeToCp437(character); code >= 0)
        return std::string(1, static_cast<char>(code));
    return plainLetterFor(character);
}
