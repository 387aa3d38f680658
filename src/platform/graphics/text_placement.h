#pragma once
// Where outtextxy puts the character cells of a text. With size s the text's box is
// 8s * length wide and 8s high when horizontal, 8s wide and 8s * length high when
// vertical. Its top left corner is (x, y) moved left by nothing, half the box width or
// the whole box width for left, centre and right justification, and up by nothing,
// half the box height or the whole box height for top, centre and bottom. Half sizes
// divide exactly, since each is a multiple of 4. Vertical text starts at the bottom of
// its box and reads upwards; each glyph is turned a quarter turn counter-clockwise, so
// its top row becomes its left column.

#include <cstddef>

#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"

class TextPlacement {
  public:
    __extension__ typedef __int128 Wide;

    TextPlacement(Coord x, Coord y, std::size_t length, int direction, int size, int horizontal,
                  int vertical)
        : vertical_(direction == VERT_DIR), cell_(Wide{size} * glyphSize) {
        const Wide extent = cell_ * static_cast<Wide>(length);
        boxHeight_ = vertical_ ? extent : cell_;
        left_ = justified(x, vertical_ ? cell_ : extent, horizontal, CENTER_TEXT, RIGHT_TEXT);
        top_ = justified(y, boxHeight_, vertical, CENTER_TEXT, BOTTOM_TEXT);
    }

    bool vertical() const { return vertical_; }
    Wide cell() const { return cell_; }
    // The top left corner of character i's cell.
    Wide cellX(std::size_t i) const { return vertical_ ? left_ : left_ + along(i); }
    Wide cellY(std::size_t i) const {
        return vertical_ ? top_ + boxHeight_ - cell_ - along(i) : top_;
    }
    // Whether any of character i's cell lies on the screen.
    bool visible(std::size_t i) const {
        const Wide x = cellX(i), y = cellY(i);
        return x + cell_ > 0 && x < screenWidth && y + cell_ > 0 && y < screenHeight;
    }

  private:
    static Wide justified(Wide at, Wide extent, int justification, int centred, int far) {
        if (justification == centred) return at - extent / 2;
        if (justification == far) return at - extent;
        return at;
    }
    Wide along(std::size_t i) const { return cell_ * static_cast<Wide>(i); }

    bool vertical_;
    Wide cell_;
    Wide boxHeight_ = 0, left_ = 0, top_ = 0;
};
