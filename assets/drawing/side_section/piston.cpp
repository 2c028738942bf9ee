// The piston, sliding along the bore: solid above the row where the section cuts it open,
// cut open below, with its ring groove, the skirt and far-wall openings and the piston pin.
#include <cmath>

#include "dithered_colours.h"
#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

// As high as the bore.
constexpr int kTop = FixedParts::kBore.top;
constexpr int kBottom = FixedParts::kBore.bottom;
constexpr int kLength = CrankMechanism::kPistonLength;
constexpr int kFirstCutOpenRow = 252;
constexpr double kAxisY = CrankMechanism::kCrankCentre.y;

// Everything below counts columns left of the crown face: 0 is the crown face's own column.
constexpr int kGrooveNear = CrankMechanism::kRingGrooveNear;
constexpr int kGrooveFar = CrankMechanism::kRingGrooveFar;
constexpr int kCrownSectionWidth = 13;  // the crown's cut face, up to the groove
constexpr int kBottomStripTop = 334;

struct Columns {
  int near;
  int far;
  bool contain(int fromCrown) const { return fromCrown >= near && fromCrown <= far; }
};
constexpr Columns kBottomStripAtOpenEnd = {199, kLength - 1};
constexpr Columns kBottomStripMiddle = {105, 129};

// The section face left of the groove: a wedge growing from nothing at about row 258 to
// thirteen columns wide, 18 to 30 left of the crown face, from about row 310 down.
bool inWedge(int fromCrown, int y) {
  const double width = std::clamp((y - 258) * 13.0 / (310 - 258), 0.0, 13.0);
  return fromCrown > kGrooveFar && fromCrown <= kGrooveFar + width;
}

bool isSectionFace(int fromCrown, int y) {
  if (y < kFirstCutOpenRow) return false;
  if (fromCrown < kCrownSectionWidth || inWedge(fromCrown, y)) return true;
  return y >= kBottomStripTop &&
         (kBottomStripAtOpenEnd.contain(fromCrown) || kBottomStripMiddle.contain(fromCrown));
}

ColourIndex outerSurface(int x, int y) {
  const double across = (y - kAxisY) / ((kBottom - kTop) / 2.0);
  return ditheredShade(side_colours::kBlueShades,
                       litCylinderLevel(across, side_colours::kBlueShades.size()), x, y);
}

// The piston pin: a light grey ring with dark outlines at both edges.
constexpr double kPinHole = CrankMechanism::kPistonPinHoleRadius;
constexpr double kPinOuter = CrankMechanism::kPistonPinRadius;
std::optional<ColourIndex> pistonPin(int x, int y, double r) {
  if (r < 20.5) return side_colours::kGreyShades[1];
  if (r >= 33.5) return side_colours::kGreyShades[0];
  const double across = (r - (kPinHole + kPinOuter) / 2) / 6.5;
  const double level = 4 + 3 * litCylinderLevel(across, 2);
  return ditheredShade(side_colours::kGreyShades, level, x, y);
}

struct PistonOpenings {
  RoundedPolygon skirt;
  RoundedPolygon farWall;

  explicit PistonOpenings(double crown)
      : skirt({{crown - 289, 152}, {crown - 199, 175}, {crown - 199, 195}, {crown - 289, 225}}, 10),
        farWall({{crown - 120, 264}, {crown - 34, 264}, {crown - 34, 318}, {crown - 120, 318}},
                10) {}
};

}  // namespace

void drawPiston(Canvas& canvas, const CrankMechanism& m, const Canvas& behindPiston) {
  const int crown = m.crownFaceColumn;
  const PistonOpenings openings(crown);
  // The piston's flat faces are #0000FF in every picture but 13, the crank at 36 degrees, whose
  // piston is a touch darker, #0000F3. That blue belongs to the picture set, not to the light:
  // nothing else in picture 13 differs, so the angle alone picks it out.
  const ColourIndex flat = std::lround(m.thetaDegrees) == 36 ? side_colours::kPistonFlatAt36Degrees
                                                             : side_colours::kPistonFlat;

  paintArea(canvas, {crown - kLength + 1, kTop, crown, kBottom},
            [&](int x, int y, Point2 p) -> std::optional<ColourIndex> {
              const double fromPin = length(p - m.pistonPin);
              if (fromPin >= kPinHole && fromPin < kPinOuter) return pistonPin(x, y, fromPin);
              if (fromPin < kPinHole) return behindPiston.at(x, y);

              const int fromCrown = crown - x;
              if (fromCrown >= kGrooveNear && fromCrown <= kGrooveFar)
                return side_colours::maroon(x, y);
              if (isSectionFace(fromCrown, y)) return side_colours::kSectionFace;

              const bool rodInFront = connectingRodContains(m, p);
              if (y < kFirstCutOpenRow) {
                if (!openings.skirt.contains(p)) return outerSurface(x, y);
              } else if (openings.farWall.contains(p)) {
                if (!rodInFront) return behindPiston.at(x, y);
              }
              if (rodInFront) return std::nullopt;
              return flat;
            });
}

}  // namespace drawing::side_layers
