#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "palette.h"

namespace drawing::still {

// The colour-table entry of an exact colour such as 0xCC9900; every colour but black has one.
ColourIndex entryOf(std::uint32_t rgb);

// How a surface turns light into colour-table entries: a ramp of entries from dark to light,
// with neighbouring steps mixed by an ordered dither. A flat material ignores the light.
struct Material {
  std::vector<ColourIndex> ramp;
  std::optional<double> flatLevel;  // 0 the first step, 1 the last

  static Material shaded(std::initializer_list<std::uint32_t> darkToLight);
  static Material flat(std::initializer_list<std::uint32_t> colours, double level);

  // brightness from 0 (darkest step) to 1 (lightest); x and y pick the dither threshold.
  ColourIndex shade(double brightness, int x, int y) const;
};

}  // namespace drawing::still
