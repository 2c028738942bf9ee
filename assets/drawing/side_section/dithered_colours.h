#pragma once

#include "palette.h"

// The side sections' flat colours that are an even ordered dither of a few entries.
namespace drawing::side_colours {

// Flat light grey: mostly #CCCCCC with a sprinkle of #E6E6E6.
ColourIndex flatGrey(int x, int y);

// The crank's even four-colour ochre.
ColourIndex ochre(int x, int y);

// Dark maroon, mostly #330000.
ColourIndex maroon(int x, int y);

}  // namespace drawing::side_colours
