#include "crank_mechanism.h"

#include <cmath>

namespace drawing {

CrankMechanism CrankMechanism::at(double thetaDegrees) {
  CrankMechanism m;
  m.thetaDegrees = thetaDegrees;
  m.crankPin = kCrankCentre + kCrankRadius * directionOnScreen(thetaDegrees);
  const double rise = m.crankPin.y - kCrankCentre.y;
  m.pistonPin = {m.crankPin.x + std::sqrt(kRodLength * kRodLength - rise * rise), kCrankCentre.y};
  m.crownFaceColumn = static_cast<int>(std::lround(m.pistonPin.x + kPinToCrownFace));
  return m;
}

}  // namespace drawing
