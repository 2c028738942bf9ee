#include "crank_mechanism.h"

#include <cmath>

namespace drawing {

CrankMechanism CrankMechanism::at(double thetaDegrees) {
  CrankMechanism m;
  m.thetaDegrees = thetaDegrees;
  m.crankPin = kCrankCentre + kCrankRadius * directionOnScreen(thetaDegrees);
  const double rise = m.crankPin.y - kCrankCentre.y;
  m.pistonPin = {m.crankPin.x + std::sqrt(kRodLength * kRodLength - rise * rise), kCrankCentre.y};
  // The last column whose pixel the piston covers by more than a twentieth of its width.
  m.crownFaceColumn = static_cast<int>(std::floor(m.pistonPin.x + kPinToCrownFace + 0.45));
  return m;
}

}  // namespace drawing
