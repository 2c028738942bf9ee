#include "still_view.h"

#include <algorithm>

#include "camera.h"
#include "mechanism.h"

namespace drawing {

namespace {

using still::Vec3;

constexpr ColourIndex kWhite = cubeEntry(5, 5, 5);

// The crank pin below and behind the crank centre: the rod climbs from it into the piston,
// the counterweight stands clear above the rod, and the withdrawn crown leaves the lower port
// and the far end of the bore open to view.
constexpr double kCrankDegrees = 240;

// From in front of the section, below and left of the crank, rolled so that the cylinder axis
// rises to the right; the aim is set so that the disc's rim just reaches column 31.
still::Camera viewpoint() {
  return still::Camera({-250, -800, 1150}, {238, 40, -60}, {0.42, 1, 0}, 34.5, Canvas::kWidth,
                       Canvas::kHeight);
}

// Distances from the eye over which surfaces fade toward the dark end of their ramps, so that
// flat faces too show which way they recede.
constexpr double kNearest = 1100;
constexpr double kFarthest = 2300;

double brightness(const still::Scene& scene, const still::SceneHit& hit, Vec3 viewDirection) {
  Vec3 normal = hit.surface.normal;
  if (still::dot(normal, viewDirection) > 0) {
    normal = -normal;  // the side that faces the camera
  }
  constexpr double kAmbient = 0.18;
  constexpr double kFade = 0.35;
  const double lit =
      kAmbient + (1 - kAmbient) * std::max(0.0, still::dot(normal, scene.towardLight));
  const double depth =
      std::clamp((hit.surface.t - kNearest) / (kFarthest - kNearest), 0.0, 1.0);
  return lit * (1 - kFade * depth);
}

}  // namespace

Canvas drawStillView() {
  const still::Scene scene = still::mechanismModel(kCrankDegrees);
  const still::Camera camera = viewpoint();
  Canvas canvas(kWhite);
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const still::Ray ray = camera.rayThrough(x, y);
      const std::optional<still::SceneHit> hit = scene.hit(ray);
      if (!hit) {
        continue;
      }
      const still::Part& part = *hit->part;
      const still::Material& material =
          hit->surface.face == still::Face::Cut ? part.cutFace : part.surface;
      canvas.set(x, y, material.shade(brightness(scene, *hit, ray.direction), x, y));
    }
  }
  return canvas;
}

}  // namespace drawing
