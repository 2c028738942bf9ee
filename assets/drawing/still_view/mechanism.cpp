#include "mechanism.h"

#include <array>
#include <cmath>
#include <numbers>

#include "crank_mechanism.h"

namespace drawing::still {

namespace {

// Sizes of the side sections; the crank, rod and piston pin come from CrankMechanism.
constexpr double kBoreRadius = 112;
constexpr double kPistonLength = 305;
constexpr double kDiscRadius = CrankMechanism::kDiscRadius;
constexpr double kRimRadius = CrankMechanism::kRimRadius;
constexpr double kHubRadius = CrankMechanism::kHubRadius;
constexpr double kCounterweightRadius = CrankMechanism::kCounterweightRadius;
constexpr double kCounterweightHalfSpan = CrankMechanism::kCounterweightSpan / 2;
constexpr double kLinerStart = 267.6;
constexpr double kLinerEnd = 729.6;
constexpr double kLinerOuterRadius = 118;
constexpr double kNeckStart = 118.6;
constexpr double kBarrelStart = 558.6;
constexpr double kBarrelEnd = 732.6;
constexpr double kHousingRadius = 167.5;
constexpr double kBarrelRadius = 129.5;

// Thicknesses across the section, which the side sections do not show.
constexpr double kDiscBack = -170;
constexpr double kDiscFront = -150;
constexpr double kCrankBack = -58;
constexpr double kCrankFront = -26;
constexpr double kRodHalfThickness = 20;
// Slimmer than the side sections' band, which in perspective would hide the piston.
constexpr double kShankHalfWidth = 40;

// The fins' columns along the barrel, from the side sections, relative to the crank centre.
constexpr std::array<std::array<double, 2>, 18> kFins{{
    {558.6, 563.6}, {568.6, 574.6}, {580.6, 585.6}, {591.6, 596.6}, {602.6, 608.6},
    {613.6, 619.6}, {624.6, 630.6}, {636.6, 641.6}, {647.6, 653.6}, {658.6, 664.6},
    {669.6, 675.6}, {681.6, 686.6}, {692.6, 697.6}, {703.6, 709.6}, {714.6, 720.6},
    {726.6, 731.6}, {737.6, 742.6}, {748.6, 754.6},
}};

constexpr Vec3 kAlongAxis{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kTowardViewer{0, 0, 1};

// Everything in front of the section plane goes.
constexpr HalfSpace kCut{kTowardViewer, 0, Face::Cut};

Vec3 onAxis(double x) { return {x, 0, 0}; }

// A point of the side sections' picture, y down, in the model's plane of section.
Vec3 fromPicture(Point2 p) {
  return {p.x - CrankMechanism::kCrankCentre.x, CrankMechanism::kCrankCentre.y - p.y, 0};
}
Vec3 atDepth(Vec3 p, double z) { return {p.x, p.y, z}; }

Vec3 direction(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians), 0};
}

std::vector<Shape> cutAway(std::vector<Shape> shapes) {
  for (Shape& shape : shapes) {
    shape = cutAway(std::move(shape), kCut);
  }
  return shapes;
}

// Colour ramps, dark to light.
const Material& housingCyan() {
  static const Material m = Material::shaded({0x003333, 0x004D4D, 0x006666, 0x008080, 0x009999,
                                              0x00B3B3, 0x00CCCC, 0x00E6E6, 0x00FFFF});
  return m;
}
const Material& greyMetal() {
  static const Material m = Material::shaded(
      {0x333333, 0x4D4D4D, 0x666666, 0x808080, 0x999999, 0xB3B3B3, 0xCCCCCC, 0xE6E6E6});
  return m;
}

}  // namespace

Scene mechanismModel(double crankDegrees) {
  const CrankMechanism placed = CrankMechanism::at(crankDegrees);
  const Vec3 crankPin = fromPicture(placed.crankPin);
  const Vec3 pistonPin = fromPicture(placed.pistonPin);
  const double crown = pistonPin.x + CrankMechanism::kPinToCrownFace;
  const double skirt = crown - kPistonLength;
  const Vec3 rodAlong = unit(pistonPin - crankPin);
  const Vec3 rodAcross = cross(kTowardViewer, rodAlong);
  // The shank runs from inside the big-end eye to inside the small end, clear of both holes.
  const Vec3 shankStart = crankPin + rodAlong * 60;
  const Vec3 shankEnd = pistonPin - rodAlong * 40;

  const Material flatCyan = Material::flat({0x00FFFF}, 0);
  const Material flatGrey = Material::flat({0xCCCCCC, 0xE6E6E6}, 0.35);
  const Material ochre =
      Material::shaded({0x663300, 0x666600, 0x996600, 0xCC6600, 0x999900, 0xCC9900});
  const Material red =
      Material::shaded({0x660000, 0x800000, 0x990000, 0xB30000, 0xCC0000, 0xE60000, 0xFF0000});
  const Material blue = Material::shaded({0x00001A, 0x000033, 0x00004D, 0x000066, 0x000080,
                                          0x000099, 0x0000B3, 0x0000CC, 0x0000E6, 0x0000FF});
  const Material green = Material::shaded(
      {0x004D00, 0x006600, 0x008000, 0x009900, 0x00B300, 0x00CC00, 0x00F300, 0x00FF00});
  const Material magenta = Material::shaded(
      {0x4D004D, 0x660066, 0x800080, 0x990099, 0xB300B3, 0xCC00CC, 0xFF00FF});
  const Material yellow = Material::flat({0xFFFF00}, 0);
  const Material maroon = Material::shaded({0x1A0000, 0x330000, 0x4D0000});

  std::vector<Shape> fins;
  for (const auto& [from, to] : kFins) {
    fins.push_back(tube(onAxis(from), onAxis(to), kHousingRadius, kBarrelRadius - 1));
  }

  const Vec3 discBack{0, 0, kDiscBack};
  const Vec3 discFront{0, 0, kDiscFront};
  const Vec3 crankBack{0, 0, kCrankBack};
  const Vec3 crankFront{0, 0, kCrankFront};
  const Vec3 rodDepth{0, 0, kRodHalfThickness};

  Scene scene;
  scene.towardLight = unit(Vec3{-0.45, 0.55, 0.75});
  scene.parts = {
      {magenta, magenta, {tube(discBack, discFront, kRimRadius, kDiscRadius)}},
      {green, green, {bar(discBack, discFront, kDiscRadius)}},
      {housingCyan(), flatCyan,
       [&] {
         std::vector<Shape> housing = cutAway({
             tube(onAxis(kNeckStart), onAxis(kBarrelStart), kHousingRadius, kLinerOuterRadius),
             tube(onAxis(kBarrelStart), onAxis(kBarrelEnd), kBarrelRadius, kLinerOuterRadius),
             tube(onAxis(730.6), onAxis(755.6), 127.5, 77.5),
         });
         for (Shape& fin : cutAway(fins)) housing.push_back(std::move(fin));
         return housing;
       }()},
      {greyMetal(), flatGrey,
       [&] {
         Shape liner = tube(onAxis(kLinerStart), onAxis(kLinerEnd), kLinerOuterRadius, kBoreRadius);
         liner.holes.push_back(boxVolume({590, -55, -100}, kAlongAxis, kUp, {110, 32.5, 100}));
         return cutAway(std::vector<Shape>{liner});
       }()},
      {ochre, ochre,
       {bar(discFront, crankBack, kHubRadius),
        bar(crankBack, crankFront, kHubRadius),
        box(atDepth(crankPin / 2, (kCrankBack + kCrankFront) / 2), unit(crankPin),
            cross(kTowardViewer, unit(crankPin)),
            {CrankMechanism::kCrankRadius / 2, kHubRadius, (kCrankFront - kCrankBack) / 2}),
        sector(crankBack, crankFront, kCounterweightRadius,
               direction(crankDegrees + 180 - kCounterweightHalfSpan),
               direction(crankDegrees + 180 + kCounterweightHalfSpan)),
        bar(atDepth(crankPin, kCrankFront - 1), atDepth(crankPin, kRodHalfThickness + 6),
            CrankMechanism::kCrankPinRadius)}},
      {red, red,
       {tube(crankPin - rodDepth, crankPin + rodDepth, 84, 47),
        box((shankStart + shankEnd) / 2, rodAlong, rodAcross,
            {length(shankEnd - shankStart) / 2, kShankHalfWidth, kRodHalfThickness}),
        tube(pistonPin - rodDepth, pistonPin + rodDepth, 56, 36)}},
      {blue, yellow,
       cutAway({tube(onAxis(skirt), onAxis(crown - 17), kBoreRadius - 0.5, kBoreRadius - 12),
                bar(onAxis(crown - 12), onAxis(crown), kBoreRadius - 0.5)})},
      // The ring groove: a shallower band of the wall whose cut face shows dark.
      {blue, maroon, cutAway({tube(onAxis(crown - 17), onAxis(crown - 12), kBoreRadius - 6,
                                   kBoreRadius - 12)})},
      {greyMetal(), flatGrey,
       cutAway({tube(atDepth(pistonPin, -kBoreRadius + 6), atDepth(pistonPin, 1), 36, 18)})},
  };
  return scene;
}

}  // namespace drawing::still
