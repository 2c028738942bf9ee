// The connecting rod, flat red, from the crank pin to the piston pin and on into its foot.
#include "painting.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

// The eye's hole is the crank pin's own disc, so no hair of what lies behind shows between them.
constexpr double kEyeInner = CrankMechanism::kCrankPinRadius;
constexpr double kEyeOuter = CrankMechanism::kRodEyeRadius;
constexpr double kShankHalfWidth = CrankMechanism::kRodHalfWidth;
constexpr double kFootLength = 150;
constexpr double kFootNear = 15;  // from the line through both pins
constexpr double kFootFar = 71;

// Past the piston pin, below the line through both pins; its far end is cut back on a slant.
bool footContains(const CrankMechanism& m, Point2 p) {
  const Point2 along = unit(m.pistonPin - m.crankPin);
  const Point2 d = p - m.pistonPin;
  const double past = dot(d, along);
  const double below = cross(along, d);
  const double farEdge = past < 80 ? kFootFar : kFootFar - (past - 80) * 0.45;
  return past >= 0 && past < kFootLength && below > kFootNear && below < farEdge;
}

}  // namespace

bool connectingRodContains(const CrankMechanism& m, Point2 p) {
  const double fromCrankPin = length(p - m.crankPin);
  if (fromCrankPin < kEyeInner) return false;  // the eye's hole, filled by the crank pin
  return fromCrankPin < kEyeOuter || Band{m.crankPin, m.pistonPin, kShankHalfWidth}.contains(p) ||
         footContains(m, p);
}

void drawConnectingRod(Canvas& canvas, const CrankMechanism& mechanism) {
  const Box area = {int(mechanism.crankPin.x - kEyeOuter) - 1, 6,
                    int(mechanism.pistonPin.x + kFootLength) + 1, 453};
  paintArea(canvas, area, [&](int, int, Point2 p) -> std::optional<ColourIndex> {
    if (!connectingRodContains(mechanism, p)) return std::nullopt;
    return side_colours::kRod;
  });
}

}  // namespace drawing::side_layers
