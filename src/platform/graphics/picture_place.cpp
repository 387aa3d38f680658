/*
 * Fits the picture into a window by whole-number scaling and maps window pixels back by the
 * inverse division.
 */
#include "platform/graphics/picture_place.h"

#include <algorithm>

#include "platform/graphics/graphics.h"

PicturePlace placePicture(int width, int height) {
    const int scale = std::max(1, std::min(width / screenWidth, height / screenHeight));
    return PicturePlace{(width - screenWidth * scale) / 2, (height - screenHeight * scale) / 2,
                        scale};
}

bool picturePixelAt(const PicturePlace& place, int x, int y, int& pictureX, int& pictureY) {
    const int dx = x - place.left;
    const int dy = y - place.top;
    // Tested before dividing, because -1 / 2 truncates to 0 and would count as inside.
    if (dx < 0 || dy < 0) return false;
    pictureX = dx / place.scale;
    pictureY = dy / place.scale;
    return pictureX < screenWidth && pictureY < screenHeight;
}
