#pragma once

#include "vec2.h"

namespace drawing {

// Where the crank, the connecting rod and the piston stand at one crank angle.
struct CrankMechanism {
  static constexpr Point2 kCrankCentre = {233.4, 229.5};
  static constexpr double kCrankRadius = 112.3;  // crank centre to crank pin centre
  static constexpr double kRodLength = 449;      // crank pin centre to piston pin centre
  static constexpr double kPinToCrownFace = 166.7;
  static constexpr double kCrankPinRadius = 46.7;
  static constexpr double kHubRadius = 67.5;
  static constexpr double kCounterweightRadius = 180;
  static constexpr double kCounterweightSpan = 134;  // degrees, centred opposite the crank pin
  static constexpr double kDiscRadius = 210.5;       // the disc behind the crank
  static constexpr double kRimRadius = 224.5;        // outer edge of the rim ring around it

  double thetaDegrees = 0;
  Point2 crankPin;
  Point2 pistonPin;         // on the cylinder's axis, the picture's mid-line
  int crownFaceColumn = 0;  // the piston's last column

  static CrankMechanism at(double thetaDegrees);
};

}  // namespace drawing
