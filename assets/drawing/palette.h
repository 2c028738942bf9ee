#pragma once

#include <array>
#include <cstdint>

namespace drawing {

using ColourIndex = std::uint8_t;

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 256-entry colour table that every picture shares: black, ramps of single hues
// (entries 1 to 39), then a 6 x 6 x 6 colour cube (entries 40 to 255).
using Palette = std::array<Rgb, 256>;

const Palette& palette();

// The cube entry for the given steps of 0x33, each 0 to 5: cubeEntry(5, 5, 5) is white.
constexpr ColourIndex cubeEntry(int red, int green, int blue) {
  return static_cast<ColourIndex>(40 + 36 * red + 6 * green + blue);
}

}  // namespace drawing
