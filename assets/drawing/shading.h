#pragma once

#include <span>

#include "palette.h"

namespace drawing {

// Ordered dither on a 4 x 4 Bayer matrix keyed on the pixel's own coordinates, so a surface
// that does not move gets the same pixels in every picture. Returns 1/32 to 31/32.
double ditherThreshold(int x, int y);

// `level` runs from 0 (the first shade) to shades.size() - 1 (the last); a level between two
// shades mixes them in proportion.
ColourIndex ditheredShade(std::span<const ColourIndex> shades, double level, int x, int y);

// How far up the shades a lit cylinder's surface stands at `across`, -1 at one edge, 0 along
// the middle, 1 at the other edge: the darkest at the edges, the lightest along a strip about
// an eighth of the width wide in the middle.
double litCylinderLevel(double across, std::size_t shadeCount);

// Flat light grey: mostly #CCCCCC with a sprinkle of #E6E6E6.
ColourIndex flatGrey(int x, int y);

// The crank's even four-colour ochre.
ColourIndex ochre(int x, int y);

// Dark maroon, mostly #330000.
ColourIndex maroon(int x, int y);

}  // namespace drawing
