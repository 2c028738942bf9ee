// The housing: crankcase block, neck, finned barrel, end ring, the duct stub on top and the
// lower passage, all flat cyan but for their curved inner surfaces.
#include <array>
#include <cmath>
#include <utility>

#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

constexpr double kAxisY = CrankMechanism::kCrankCentre.y;
constexpr int kNeckRight = FixedParts::kBarrel.left - 1;
constexpr int kBarrelWall = 12;  // rows, at the top and at the bottom

// The neck's top-left corner is cut off along this line; the bottom-left mirrors it.
constexpr Point2 kChamferTop = {FixedParts::kNeckLeft, FixedParts::kHousingTop};
constexpr Point2 kChamferBottom = {382, 88};

constexpr double mirroredAboutAxis(double y) { return 2 * kAxisY - y; }
constexpr int kHousingBottom = int(mirroredAboutAxis(FixedParts::kHousingTop));

bool rightOfChamfer(Point2 p) {
  const Point2 q = p.y < kAxisY ? p : Point2{p.x, mirroredAboutAxis(p.y)};
  return cross(kChamferBottom - kChamferTop, q - kChamferTop) <= 0;
}

// The duct stub's cut top: over the duct's columns the housing's top edge dips to row 83 along
// a quarter sine, runs level from column 772 to 785, and climbs straight back.
double topEdgeOfNeck(int x) {
  if (x < kDuctLeft || x > kDuctRight) return FixedParts::kHousingTop;
  if (x < 772) {
    const double t = (x - kDuctLeft) / double(772 - kDuctLeft);
    return FixedParts::kHousingTop + 21 * std::sin(t * 1.5707963267948966);
  }
  if (x <= 785) return 83;
  return 83 - 21 * (x - 785) / double(kDuctRight - 785);
}

bool inBlockOrNeck(Point2 p) {
  if (p.x > kNeckRight) return false;
  if (p.y >= 89 && p.y <= 370 && p.x >= 234) return true;
  return p.y >= topEdgeOfNeck(int(p.x)) && p.y <= kHousingBottom && rightOfChamfer(p);
}

ColourIndex housing(int, int) { return side_colours::kHousing; }

ColourIndex cyanCylinder(double across, int x, int y) {
  return ditheredShade(side_colours::kCyanShades,
                       litCylinderLevel(across, side_colours::kCyanShades.size()), x, y);
}

void drawBlockAndNeck(Canvas& canvas) {
  paintArea(canvas, {234, FixedParts::kHousingTop, kNeckRight, kHousingBottom},
            [](int x, int y, Point2 p) {
              std::optional<ColourIndex> colour;
              if (!inBlockOrNeck(p)) return colour;
              // The cut top of the duct stub catches the light for a few rows below the dip.
              const double belowDip = y - topEdgeOfNeck(x);
              if (x >= kDuctLeft && belowDip < 5) {
                colour = ditheredShade(side_colours::kCyanShades, 7 - 0.4 * belowDip, x, y);
              } else {
                colour = housing(x, y);
              }
              return colour;
            });
}

void drawDuct(Canvas& canvas) {
  paintArea(canvas, {kDuctLeft, 83, kDuctRight, FixedParts::kLiner.top - 1},
            [](int x, int y, Point2) -> std::optional<ColourIndex> {
              if (y < topEdgeOfNeck(x) + 5) return std::nullopt;
              return ductWall(x, y);
            });
}

void drawBarrelAndFins(Canvas& canvas) {
  const Box& barrel = FixedParts::kBarrel;
  paintArea(canvas, barrel, [](int x, int y, Point2) { return housing(x, y); });
  for (const Fin& fin : FixedParts::kFins) {
    const int tipBelow = int(mirroredAboutAxis(fin.tipRowAbove));
    paintArea(canvas, {fin.left, fin.tipRowAbove, fin.right, barrel.top + kBarrelWall - 1},
              [](int x, int y, Point2) { return housing(x, y); });
    paintArea(canvas, {fin.left, barrel.bottom - kBarrelWall + 1, fin.right, tipBelow},
              [](int x, int y, Point2) { return housing(x, y); });
  }
}

void drawEndRing(Canvas& canvas) {
  constexpr int kHoleTop = FixedParts::kEndRingHoleTop;
  constexpr int kHoleBottom = FixedParts::kEndRingHoleBottom;
  paintArea(canvas, FixedParts::kEndRing, [](int x, int y, Point2) {
    if (y < kHoleTop || y > kHoleBottom) return housing(x, y);
    // The hole's inner surface, dark at its edges and light in the middle.
    const double middle = (kHoleTop + kHoleBottom) / 2.0;
    const double across = (y - middle) / ((kHoleBottom - kHoleTop) / 2.0);
    return cyanCylinder(across, x, y);
  });
}

// A strip about 12 pixels wide through the lower wall, bending up into the gap of the liner's
// lower face.
void drawLowerPassage(Canvas& canvas) {
  constexpr std::array<Point2, 3> kPath = {{{371, 377}, {684, 377}, {724, 341}}};
  constexpr double kHalfWidth = 6.5;
  paintArea(canvas, {371, 330, 740, 383}, [&](int x, int y, Point2 p) {
    std::optional<ColourIndex> colour;
    if (!inBlockOrNeck(p)) return colour;
    for (std::size_t i = 0; i + 1 < kPath.size(); ++i) {
      const Band leg{kPath[i], kPath[i + 1], kHalfWidth};
      // The legs overlap at the bend; the later one wins.
      if (leg.contains(p) || (i + 2 == kPath.size() && length(p - kPath[i]) < kHalfWidth)) {
        const Point2 along = unit(kPath[i + 1] - kPath[i]);
        const double across = cross(along, p - kPath[i]) / kHalfWidth;
        // Dark shades only: the passage lies in the wall's shadow.
        colour =
            ditheredShade(side_colours::kCyanShades,
                          0.55 * litCylinderLevel(across, side_colours::kCyanShades.size()), x, y);
      }
    }
    return colour;
  });
}

}  // namespace

ColourIndex ductWall(int x, int y) {
  const double middle = (kDuctLeft + kDuctRight) / 2.0;
  return cyanCylinder((x - middle) / ((kDuctRight - kDuctLeft) / 2.0 + 1), x, y);
}

void drawHousing(Canvas& canvas) {
  drawBlockAndNeck(canvas);
  drawDuct(canvas);
  drawBarrelAndFins(canvas);
  drawEndRing(canvas);
  drawLowerPassage(canvas);
}

}  // namespace drawing::side_layers
