#pragma once

#include <algorithm>
#include <optional>

#include "canvas.h"
#include "shapes.h"

namespace drawing {

// The side section keeps within these columns and rows; every pixel outside stays background.
constexpr Box kDrawingBox = {10, 6, 990, 453};

// Visits every pixel of `area` inside the drawing box and paints it with colourAt(x, y, centre)
// unless that gives no colour, which leaves the pixel as it is.
template <class ColourAt>
void paintArea(Canvas& canvas, Box area, ColourAt colourAt) {
  const int top = std::max(area.top, kDrawingBox.top);
  const int bottom = std::min(area.bottom, kDrawingBox.bottom);
  const int left = std::max(area.left, kDrawingBox.left);
  const int right = std::min(area.right, kDrawingBox.right);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const std::optional<ColourIndex> colour = colourAt(x, y, Point2{double(x), double(y)});
      if (colour) canvas.set(x, y, *colour);
    }
  }
}

// Paints the pixels of `area` whose centres lie inside `shape`, each with colourAt(x, y).
template <class Shape, class ColourAt>
void paintShape(Canvas& canvas, Box area, const Shape& shape, ColourAt colourAt) {
  paintArea(canvas, area, [&](int x, int y, Point2 centre) -> std::optional<ColourIndex> {
    if (!shape.contains(centre)) return std::nullopt;
    return colourAt(x, y);
  });
}

// The whole columns and rows that hold the centres of a disc's pixels, and a little more.
inline Box boxAround(Point2 centre, double radius) {
  return {int(centre.x - radius) - 1, int(centre.y - radius) - 1, int(centre.x + radius) + 1,
          int(centre.y + radius) + 1};
}

}  // namespace drawing
