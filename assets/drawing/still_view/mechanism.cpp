#include "mechanism.h"

#include <cmath>
#include <numbers>

#include "crank_mechanism.h"

namespace drawing::still {

namespace {

// The model's sizes come from the side sections' pixels. Along the axis a column stands at
// its distance from the crank centre; across it, a row's centre at its height above the axis.
constexpr double alongAxis(double column) { return column - CrankMechanism::kCrankCentre.x; }
constexpr double aboveAxis(double row) { return CrankMechanism::kCrankCentre.y - row; }

// The piston fills the bore's rows; the bore stands half a pixel clear of it, so that the two
// surfaces never coincide and no ray has to choose between them.
constexpr double kPistonRadius = aboveAxis(FixedParts::kBore.top);
constexpr double kBoreRadius = kPistonRadius + 0.5;
// The liner's faces are as thick as the rows between its outer edge and the bore.
constexpr double kLinerOuterRadius = kBoreRadius + (FixedParts::kBore.top - FixedParts::kLiner.top);
constexpr double kLinerStart = alongAxis(FixedParts::kLiner.left);
constexpr double kLinerEnd = alongAxis(FixedParts::kLiner.right);
constexpr double kHousingRadius = aboveAxis(FixedParts::kHousingTop);
constexpr double kNeckStart = alongAxis(FixedParts::kNeckLeft);
constexpr double kBarrelRadius = aboveAxis(FixedParts::kBarrel.top);
constexpr double kBarrelStart = alongAxis(FixedParts::kBarrel.left);
constexpr double kBarrelEnd = alongAxis(FixedParts::kBarrel.right);
constexpr double kEndRingRadius = aboveAxis(FixedParts::kEndRing.top);
constexpr double kEndRingStart = alongAxis(FixedParts::kEndRing.left);
constexpr double kEndRingEnd = alongAxis(FixedParts::kEndRing.right);
// The hole keeps its height in rows, centred on the axis.
constexpr double kEndRingHoleRadius =
    (FixedParts::kEndRingHoleBottom - FixedParts::kEndRingHoleTop) / 2.0;
// The liner's port window takes the rows of the side sections' lower port; its stretch along
// the bore, 480 to 700, is the still view's own.
constexpr double kPortMiddle =
    aboveAxis((FixedParts::kLowerPort.top + FixedParts::kLowerPort.bottom) / 2.0);
constexpr double kPortHalfHeight = (FixedParts::kLowerPort.bottom - FixedParts::kLowerPort.top) / 2.0;
// The big-end eye's hole a hair wider than the crank pin in it, again so that no two surfaces
// coincide.
constexpr double kEyeHoleRadius = CrankMechanism::kCrankPinRadius + 0.3;

// Thicknesses across the section, which the side sections do not show.
constexpr double kDiscBack = -170;
constexpr double kDiscFront = -150;
constexpr double kCrankBack = -58;
constexpr double kCrankFront = -26;
constexpr double kRodHalfThickness = 20;
// Slimmer than the side sections' band, which in perspective would hide the piston.
constexpr double kShankHalfWidth = 40;

constexpr Vec3 kAlongAxis{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kTowardViewer{0, 0, 1};

// Everything in front of the section plane goes.
constexpr HalfSpace kCut{kTowardViewer, 0, Face::Cut};

Vec3 onAxis(double x) { return {x, 0, 0}; }

// A point of the side sections' picture, y down, in the model's plane of section.
Vec3 fromPicture(Point2 p) { return {alongAxis(p.x), aboveAxis(p.y), 0}; }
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
  static const Material m = Material::shaded(
      {0x003333, 0x004D4D, 0x006666, 0x008080, 0x009999, 0x00B3B3, 0x00CCCC, 0x00E6E6, 0x00FFFF});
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
  const double skirt = crown - CrankMechanism::kPistonLength;
  // The ring groove's columns, counted from the crown face, the last one included.
  const double grooveStart = crown - CrankMechanism::kRingGrooveFar;
  const double grooveEnd = crown - (CrankMechanism::kRingGrooveNear - 1);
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
  const Material magenta =
      Material::shaded({0x4D004D, 0x660066, 0x800080, 0x990099, 0xB300B3, 0xCC00CC, 0xFF00FF});
  const Material yellow = Material::flat({0xFFFF00}, 0);
  const Material maroon = Material::shaded({0x1A0000, 0x330000, 0x4D0000});

  std::vector<Shape> fins;
  for (const Fin& fin : FixedParts::kFins) {
    // To the far edge of its last column, so that a fin keeps its width of five or six columns.
    fins.push_back(tube(onAxis(alongAxis(fin.left)), onAxis(alongAxis(fin.right + 1)),
                        kHousingRadius, kBarrelRadius - 1));
  }

  const Vec3 discBack{0, 0, kDiscBack};
  const Vec3 discFront{0, 0, kDiscFront};
  const Vec3 crankBack{0, 0, kCrankBack};
  const Vec3 crankFront{0, 0, kCrankFront};
  const Vec3 rodDepth{0, 0, kRodHalfThickness};

  Scene scene;
  scene.towardLight = unit(Vec3{-0.45, 0.55, 0.75});
  scene.parts = {
      {magenta,
       magenta,
       {tube(discBack, discFront, CrankMechanism::kRimRadius, CrankMechanism::kDiscRadius)}},
      {green, green, {bar(discBack, discFront, CrankMechanism::kDiscRadius)}},
      {housingCyan(), flatCyan,
       [&] {
         std::vector<Shape> housing = cutAway({
             tube(onAxis(kNeckStart), onAxis(kBarrelStart), kHousingRadius, kLinerOuterRadius),
             tube(onAxis(kBarrelStart), onAxis(kBarrelEnd), kBarrelRadius, kLinerOuterRadius),
             tube(onAxis(kEndRingStart), onAxis(kEndRingEnd), kEndRingRadius, kEndRingHoleRadius),
         });
         for (Shape& fin : cutAway(fins)) housing.push_back(std::move(fin));
         return housing;
       }()},
      {greyMetal(), flatGrey,
       [&] {
         Shape liner = tube(onAxis(kLinerStart), onAxis(kLinerEnd), kLinerOuterRadius, kBoreRadius);
         liner.holes.push_back(
             boxVolume({590, kPortMiddle, -100}, kAlongAxis, kUp, {110, kPortHalfHeight, 100}));
         return cutAway(std::vector<Shape>{liner});
       }()},
      {ochre,
       ochre,
       {bar(discFront, crankBack, CrankMechanism::kHubRadius),
        bar(crankBack, crankFront, CrankMechanism::kHubRadius),
        box(atDepth(crankPin / 2, (kCrankBack + kCrankFront) / 2), unit(crankPin),
            cross(kTowardViewer, unit(crankPin)),
            {CrankMechanism::kCrankRadius / 2, CrankMechanism::kHubRadius,
             (kCrankFront - kCrankBack) / 2}),
        sector(crankBack, crankFront, CrankMechanism::kCounterweightRadius,
               direction(crankDegrees + 180 - CrankMechanism::kCounterweightSpan / 2),
               direction(crankDegrees + 180 + CrankMechanism::kCounterweightSpan / 2)),
        bar(atDepth(crankPin, kCrankFront - 1), atDepth(crankPin, kRodHalfThickness + 6),
            CrankMechanism::kCrankPinRadius)}},
      {red,
       red,
       {tube(crankPin - rodDepth, crankPin + rodDepth, CrankMechanism::kRodEyeRadius,
             kEyeHoleRadius),
        box((shankStart + shankEnd) / 2, rodAlong, rodAcross,
            {length(shankEnd - shankStart) / 2, kShankHalfWidth, kRodHalfThickness}),
        // The rod's end about the piston pin: as wide as the shank in the side sections.
        tube(pistonPin - rodDepth, pistonPin + rodDepth, CrankMechanism::kRodHalfWidth,
             CrankMechanism::kPistonPinRadius)}},
      {blue, yellow,
       cutAway({tube(onAxis(skirt), onAxis(grooveStart), kPistonRadius, kBoreRadius - 12),
                bar(onAxis(grooveEnd), onAxis(crown), kPistonRadius)})},
      // The ring groove: a shallower band of the wall whose cut face shows dark.
      {blue, maroon,
       cutAway({tube(onAxis(grooveStart), onAxis(grooveEnd), kBoreRadius - 6, kBoreRadius - 12)})},
      {greyMetal(), flatGrey,
       cutAway({tube(atDepth(pistonPin, -kBoreRadius + 6), atDepth(pistonPin, 1),
                     CrankMechanism::kPistonPinRadius, CrankMechanism::kPistonPinHoleRadius)})},
  };
  return scene;
}

}  // namespace drawing::still
