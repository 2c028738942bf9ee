#pragma once

#include "scene.h"

namespace drawing::still {

// The crank, rod and piston mechanism in the side sections' pixel units: the crank centre at
// the origin, x along the cylinder axis toward the cylinder, y up, z out of the plane of the
// section toward the viewer. Housing, liner and piston are cut away in front of that plane.
Scene mechanismModel(double crankDegrees);

}  // namespace drawing::still
