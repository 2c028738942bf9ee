#pragma once

#include "canvas.h"

namespace drawing {

// One side section of the mechanism with the crank turned to thetaDegrees: 0 points along +x
// toward the cylinder, angles grow counter-clockwise as seen on the screen.
Canvas drawSideSection(double thetaDegrees);

}  // namespace drawing
