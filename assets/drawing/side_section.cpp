#include "side_section.h"

namespace drawing {

Canvas drawSideSection(double /*thetaDegrees*/) { return Canvas(cubeEntry(5, 5, 5)); }

}  // namespace drawing
