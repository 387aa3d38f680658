#include "plot/map_to_screen.h"

#include <cmath>

#include "core/document_state.h"

Coord roundPixel(long double position) {
    if (std::isnan(position)) return farCoordinate;
    const long double limit = static_cast<long double>(farCoordinate);
    if (position > limit) return farCoordinate;
    if (position < -limit) return -farCoordinate;
    return static_cast<Coord>(std::nearbyint(position));
}

namespace {

// (|v| * spacing) / step, formed as the product first and the quotient last.
long double scaled(long double magnitude, unsigned spacing, unsigned step) {
    return magnitude * static_cast<long double>(spacing) /
           static_cast<long double>(step == 0 ? 1 : step);
}

}  // namespace

ScreenPoint mapToScreen(int curve, long double x, long double y) {
    const long double r = document.curves[static_cast<std::size_t>(curve)].scaleRatio;
    const long double originX = document.yAxisX;
    const long double originY = document.xAxisY;
    ScreenPoint p;
    if (x > 0) {
        p.x = roundPixel(originX + scaled(x * r, document.xPlusSpacing, document.xPlusStep));
    } else if (x < 0) {
        p.x = roundPixel(originX -
                         scaled(std::fabs(x * r), document.xMinusSpacing, document.xMinusStep));
    } else {
        p.x = roundPixel(originX);
    }
    if (y > 0) {
        p.y = roundPixel(originY -
                         scaled(std::fabs(y * r), document.yPlusSpacing, document.yPlusStep));
    } else if (y < 0) {
        p.y = roundPixel(originY +
                         scaled(std::fabs(y * r), document.yMinusSpacing, document.yMinusStep));
    } else {
        p.y = roundPixel(originY);
    }
    return p;
}
