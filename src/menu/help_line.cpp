/*
 * Turns one raw help line into text and colours; the mark goes before the cut, so "#4" gives
 * shadow 4, colour 12 and costs no width.
 */
#include "menu/help_line.h"

HelpLine parseHelpLine(std::string_view line) {
    HelpLine result;
    result.text = std::string(line);
    const std::size_t mark = line.find('#');
    if (mark != std::string_view::npos && mark + 1 < line.size()) {
        const char digit = line[mark + 1];
        if (digit >= '0' && digit <= '7') {
            result.shadow = digit - '0';
            result.colour = 8 + result.shadow;
            result.text.erase(mark, 2);
        }
    }
    if (result.text.size() > helpLineWidth) result.text.resize(helpLineWidth);
    return result;
}
