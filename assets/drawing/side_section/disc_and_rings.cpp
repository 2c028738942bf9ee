// The fixed round parts about the crank centre: the disc with its rim ring, and the bearing
// ring with the gap ring inside it.
#include "dithered_colours.h"
#include "painting.h"
#include "shading.h"
#include "side_section_colours.h"
#include "side_section_layers.h"

namespace drawing::side_layers {
namespace {

constexpr Point2 kCentre = CrankMechanism::kCrankCentre;

}  // namespace

void drawDiscAndRimRing(Canvas& canvas) {
  const Box area = boxAround(kCentre, CrankMechanism::kRimRadius);
  paintShape(canvas, area, Disc{kCentre, CrankMechanism::kDiscRadius},
             [](int, int) { return side_colours::kDisc; });
  paintShape(canvas, area, Ring{kCentre, CrankMechanism::kDiscRadius, CrankMechanism::kRimRadius},
             [](int, int) { return side_colours::kRimRing; });
}

void drawBearingAndGapRings(Canvas& canvas) {
  constexpr double kBearingInner = 84.5;
  constexpr double kBearingOuter = 100.5;
  paintArea(canvas, boxAround(kCentre, kBearingOuter),
            [](int x, int y, Point2 p) -> std::optional<ColourIndex> {
              const double r = length(p - kCentre);
              if (r < CrankMechanism::kHubRadius || r >= kBearingOuter) return std::nullopt;
              if (r < 83.5) return side_colours::maroon(x, y);
              // A hair of dark purple parts the gap ring from the bearing ring.
              if (r < kBearingInner) return side_colours::kMaroons[3];
              // Dark at the outer edge, light toward the inside.
              const double level = double(side_colours::kGreyShades.size() - 1) *
                                   (kBearingOuter - r) / (kBearingOuter - kBearingInner);
              return ditheredShade(side_colours::kGreyShades, level, x, y);
            });
}

}  // namespace drawing::side_layers
