// The crank, turned to the crank angle: counterweight, web, hub and crank pin in one ochre
// dither, with the circle line on the hub.
#include "dithered_colours.h"
#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

constexpr Point2 kCentre = CrankMechanism::kCrankCentre;
constexpr double kHubRadius = CrankMechanism::kHubRadius;
constexpr double kHubLineRadius = 43;
constexpr double kHubLineHalfWidth = 1.75;
constexpr double kCounterweightRadius = CrankMechanism::kCounterweightRadius;
constexpr double kCounterweightSpan = CrankMechanism::kCounterweightSpan;

// A checkerboard of its two colours.
ColourIndex hubLine(int x, int y) { return side_colours::kHubLine[std::size_t((x + y) & 1)]; }

}  // namespace

void drawCrank(Canvas& canvas, const CrankMechanism& mechanism) {
  const Box area = boxAround(kCentre, kCounterweightRadius);
  // Centred on the direction opposite the crank pin.
  const Sector counterweight{kCentre, kCounterweightRadius,
                             mechanism.thetaDegrees + 180 - kCounterweightSpan / 2,
                             kCounterweightSpan};
  const Band web{kCentre, mechanism.crankPin, kHubRadius};
  const Disc hub{kCentre, kHubRadius};
  const Disc crankPin{mechanism.crankPin, CrankMechanism::kCrankPinRadius};
  paintArea(canvas, area, [&](int x, int y, Point2 p) -> std::optional<ColourIndex> {
    if (!(counterweight.contains(p) || web.contains(p) || hub.contains(p) ||
          crankPin.contains(p))) {
      return std::nullopt;
    }
    if (std::abs(length(p - kCentre) - kHubLineRadius) < kHubLineHalfWidth) return hubLine(x, y);
    return side_colours::ochre(x, y);
  });
}

}  // namespace drawing::side_layers
