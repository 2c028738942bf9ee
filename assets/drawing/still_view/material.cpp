/*
 * Turns exact RGB values into colour-table entries and builds ramps of them; a material maps
 * brightness, or its fixed level, to a position along its ramp and lets ditheredShade pick a
 * neighbouring entry for each pixel.
 */
#include "material.h"

#include <algorithm>
#include <stdexcept>

#include "shading.h"

namespace drawing::still {

namespace {

std::vector<ColourIndex> entriesOf(std::initializer_list<std::uint32_t> colours) {
  std::vector<ColourIndex> entries;
  for (const std::uint32_t rgb : colours) {
    entries.push_back(entryOf(rgb));
  }
  return entries;
}

}  // namespace

ColourIndex entryOf(std::uint32_t rgb) {
  // The casts keep the low byte of each shift, so 0xCC9900 becomes 204, 153, 0.
  const Rgb wanted{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb)};
  const Palette& table = palette();
  // Entry 0 is skipped so that black, the one colour listed twice, comes from the cube.
  const auto found = std::find(table.begin() + 1, table.end(), wanted);
  if (found == table.end()) {
    // entriesOf lets this propagate, so a material that lists a colour outside the table fails
    // while it is being built.
    throw std::invalid_argument("colour not in the colour table");
  }
  return static_cast<ColourIndex>(found - table.begin());
}

Material Material::shaded(std::initializer_list<std::uint32_t> darkToLight) {
  return {entriesOf(darkToLight), std::nullopt};
}

Material Material::flat(std::initializer_list<std::uint32_t> colours, double level) {
  return {entriesOf(colours), level};
}

ColourIndex Material::shade(double brightness, int x, int y) const {
  // With eight entries, level 0.5 lands at 3.5, halfway between steps 3 and 4; a brightness of 1.4
  // clamps to the last step.
  const double level = std::clamp(flatLevel.value_or(brightness), 0.0, 1.0);
  return ditheredShade(ramp, level * static_cast<double>(ramp.size() - 1), x, y);
}

}  // namespace drawing::still
