#include "palette.h"

namespace drawing {
namespace {

// Ramp levels: the single-hue ramps have six levels, the two-hue ramps the first five.
constexpr std::array<std::uint8_t, 6> kRampLevels = {0x1A, 0x4D, 0x80, 0xB3, 0xE6, 0xF3};

Palette makePalette() {
  Palette table{};
  int entry = 1;
  auto addRamp = [&](int levels, bool red, bool green, bool blue) {
    for (int step = 0; step < levels; ++step) {
      const std::uint8_t level = kRampLevels[static_cast<std::size_t>(step)];
      table[static_cast<std::size_t>(entry++)] = {red ? level : std::uint8_t{0},
                                                  green ? level : std::uint8_t{0},
                                                  blue ? level : std::uint8_t{0}};
    }
  };
  addRamp(6, true, false, false);  // 1 to 6: red
  addRamp(6, false, true, false);  // 7 to 12: green
  addRamp(6, false, false, true);  // 13 to 18: blue
  addRamp(5, true, true, false);   // 19 to 23: yellow
  addRamp(5, false, true, true);   // 24 to 28: cyan
  addRamp(5, true, false, true);   // 29 to 33: magenta
  addRamp(6, true, true, true);    // 34 to 39: grey

  for (int red = 0; red < 6; ++red) {
    for (int green = 0; green < 6; ++green) {
      for (int blue = 0; blue < 6; ++blue) {
        table[cubeEntry(red, green, blue)] = {static_cast<std::uint8_t>(0x33 * red),
                                              static_cast<std::uint8_t>(0x33 * green),
                                              static_cast<std::uint8_t>(0x33 * blue)};
      }
    }
  }
  return table;
}

}  // namespace

const Palette& palette() {
  static const Palette table = makePalette();
  return table;
}

}  // namespace drawing
