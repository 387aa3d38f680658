#pragma once
// The pointer's place on the drawn chart in chart values, for the window's title and the
// page's line under the canvas: "x = 2,00  y = 1,00".

#include <string>

#include "platform/graphics/pointer.h"

// The inverse of mapToScreen at scale ratio 1, on the half-axes the pixel lies on, with
// two decimals and a decimal comma. A half-axis whose spacing is 0 (only a file brings
// that) has no value to show and its part is left out; a step of 0 is taken as 1, as
// mapToScreen takes it.
class ChartReadout : public PointerReadout {
  public:
    std::string textAt(int x, int y) const override;
};
