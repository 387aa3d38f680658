#pragma once
// One text line of a help record as it is drawn: its colour mark taken out and the text
// cut to the window.

#include <string>
#include <string_view>

// Characters of the bitmap font at size 1 that fit between the text's left edge (48)
// and the window's right border, shadow included.
inline constexpr std::size_t helpLineWidth = 68;

struct HelpLine {
    std::string text;
    int colour = 15;
    int shadow = 0;
};

// The first "#" followed by a digit 0-7 gives colour 8 + d over a shadow in d and is
// removed with its digit. Any other "#" (not followed by such a digit, or last on the
// line) is plain text, and the line is drawn white over black. The result is cut to
// helpLineWidth characters.
HelpLine parseHelpLine(std::string_view line);
