#include "shading.h"

#include <algorithm>
#include <cmath>

#include "side_section_colours.h"

namespace drawing {
namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int bayerRank(int x, int y) { return kBayer[y & 3][x & 3]; }

}  // namespace

double ditherThreshold(int x, int y) { return (bayerRank(x, y) + 0.5) / 16.0; }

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

ColourIndex flatGrey(int x, int y) {
  return bayerRank(x, y) < 3 ? side_colours::kGreyFlatLight : side_colours::kGreyFlat;
}

ColourIndex ochre(int x, int y) {
  // 5, 5, 3 and 3 of every 16 pixels: about a third each of the first two, a fifth each of
  // the others.
  const int rank = bayerRank(x, y);
  const std::size_t which = rank < 5 ? 0 : rank < 10 ? 1 : rank < 13 ? 2 : 3;
  return side_colours::kOchres[which];
}

ColourIndex maroon(int x, int y) {
  const int rank = bayerRank(x, y);
  const std::size_t which = rank == 15 ? 1 : rank == 7 ? 2 : rank == 11 ? 4 : 0;
  return side_colours::kMaroons[which];
}

}  // namespace drawing
