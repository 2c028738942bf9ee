#include "shading.h"

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// 1/32 to 31/32: a level this far above a shade takes the next one up.
double ditherThreshold(int x, int y) { return (orderedDitherRank(x, y) + 0.5) / 16.0; }

}  // namespace

int orderedDitherRank(int x, int y) { return kBayer[y & 3][x & 3]; }

ColourIndex ditheredShade(std::span<const ColourIndex> shades, double level, int x, int y) {
  const double top = static_cast<double>(shades.size() - 1);
  level = std::clamp(level, 0.0, top);
  const double below = std::floor(level);
  const auto step = static_cast<std::size_t>(below);
  const bool upper = level - below > ditherThreshold(x, y);
  return shades[upper ? step + 1 : step];
}

double litCylinderLevel(double across, std::size_t shadeCount) {
  // Light falls on the surface head on: the brightness is the cosine of the surface's slope.
  const double brightness = std::sqrt(std::max(0.0, 1.0 - across * across));
  constexpr double kFullyLit = 0.992;
  return static_cast<double>(shadeCount - 1) * std::min(1.0, brightness / kFullyLit);
}

}  // namespace drawing
