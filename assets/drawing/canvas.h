/*
 * Holds a fixed 1000 x 460 picture as colour-table indices in one row-major vector, top row first,
 * so that row(y) can hand out each row as one contiguous view. The bitmap writer reads those rows
 * from the bottom up.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "palette.h"

namespace drawing {

// An 8-bit picture of the window's size: one colour-table index a pixel, row y = 0 at the top.
class Canvas {
 public:
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 460;

  explicit Canvas(ColourIndex fill)
      : pixels_(static_cast<std::size_t>(kWidth) * kHeight, fill) {}

  static constexpr bool contains(int x, int y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
  }

  ColourIndex at(int x, int y) const { return pixels_[offset(x, y)]; }
  void set(int x, int y, ColourIndex colour) { pixels_[offset(x, y)] = colour; }

  std::span<const ColourIndex> row(int y) const {
    // The span points into pixels_, so it lasts only as long as the canvas does.
    return std::span<const ColourIndex>(pixels_).subspan(offset(0, y), kWidth);
  }

  friend bool operator==(const Canvas&, const Canvas&) = default;

 private:
  // For (3, 2) this gives 2 * 1000 + 3 = 2003. at and set check nothing; paintArea keeps its
  // coordinates within kDrawingBox, which lies inside the canvas.
  static std::size_t offset(int x, int y) {
    return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
  }

  std::vector<ColourIndex> pixels_;
};

}  // namespace drawing
