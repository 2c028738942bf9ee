#pragma once

#include <array>

#include "shapes.h"
#include "vec2.h"

namespace drawing {

// The mechanism's sizes, each written once, in the side sections' pixels: x the column, y the
// row, pixel centres on whole numbers. The side sections draw with them as they stand; the
// still view builds its model from them, measured from the crank centre.

struct Fin {
  int left;
  int right;
  int tipRowAbove;  // the housing's top row, but a row or two lower for the last two fins;
                    // the fin below the barrel mirrors it about the axis
};

// The fixed parts: the housing round the cylinder and the liner inside it. The cylinder's axis
// is the picture's mid-line through the crank centre, and what lies below it mirrors what lies
// above.
struct FixedParts {
  static constexpr int kHousingTop = 62;  // the neck's top edge, as high as the fins reach
  static constexpr int kNeckLeft = 352;   // where the neck's top edge begins, at its chamfer
  static constexpr Box kBarrel = {792, 100, 966, 359};
  static constexpr std::array<Fin, 18> kFins = {{{792, 796, 62},
                                                 {802, 807, 62},
                                                 {814, 818, 62},
                                                 {825, 829, 62},
                                                 {836, 841, 62},
                                                 {847, 852, 62},
                                                 {858, 863, 62},
                                                 {870, 874, 62},
                                                 {881, 886, 62},
                                                 {892, 897, 62},
                                                 {903, 908, 62},
                                                 {915, 919, 62},
                                                 {926, 930, 62},
                                                 {937, 942, 62},
                                                 {948, 953, 62},
                                                 {960, 964, 62},
                                                 {971, 975, 63},
                                                 {982, 987, 64}}};
  static constexpr Box kEndRing = {964, 102, 989, 357};
  static constexpr int kEndRingHoleTop = 150;
  static constexpr int kEndRingHoleBottom = 305;
  static constexpr Box kLiner = {501, 112, 963, 347};  // its faces' outer rows
  static constexpr Box kBore = {501, 118, 963, 341};
  static constexpr Box kLowerPort = {690, 252, 808, 317};
};

// The moving parts, and where the crank, the connecting rod and the piston stand at one crank
// angle.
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
  static constexpr double kRodEyeRadius = 84;        // outer edge of the rod's big-end eye
  static constexpr double kRodHalfWidth = 56;  // the shank, either side of the line between pins
  static constexpr int kPistonLength = 305;    // columns, the crown face's included
  static constexpr double kPistonPinRadius = 36;
  static constexpr double kPistonPinHoleRadius = 18;
  // The piston's ring groove: these columns left of the crown face's, both included.
  static constexpr int kRingGrooveNear = 13;
  static constexpr int kRingGrooveFar = 17;

  double thetaDegrees = 0;
  Point2 crankPin;
  Point2 pistonPin;         // on the cylinder's axis, the picture's mid-line
  int crownFaceColumn = 0;  // the piston's last column

  static CrankMechanism at(double thetaDegrees);
};

}  // namespace drawing
