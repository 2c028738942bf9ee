#pragma once

#include <cstddef>
#include <span>

#include "palette.h"

namespace drawing {

// The pixel's rank, 0 to 15, in the 4 x 4 Bayer matrix of ordered dither, keyed on its own
// coordinates so that a surface that does not move gets the same pixels in every picture. A
// mix that takes k of every 16 pixels from one colour takes those of rank below k.
int orderedDitherRank(int x, int y);

// `level` runs from 0 (the first shade) to shades.size() - 1 (the last); a level between two
// shades mixes them in proportion, by ordered dither.
ColourIndex ditheredShade(std::span<const ColourIndex> shades, double level, int x, int y);

// How far up the shades a lit cylinder's surface stands at `across`, -1 at one edge, 0 along
// the middle, 1 at the other edge: the darkest at the edges, the lightest along a strip about
// an eighth of the width wide in the middle.
double litCylinderLevel(double across, std::size_t shadeCount);

}  // namespace drawing
