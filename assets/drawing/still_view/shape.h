#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "convex.h"

namespace drawing::still {

struct Sphere {
  Vec3 centre;
  double radius = 0;

  bool meets(const Ray& ray) const;
};

// Where a ray first meets a shape.
struct SurfaceHit {
  double t = 0;
  Vec3 normal;
  Face face = Face::Surface;
};

// A convex body with holes taken out of it: a tube, a liner with a port, a piston with its bore.
struct Shape {
  static constexpr std::size_t kMostHoles = 4;

  Convex body;
  std::vector<Convex> holes;  // at most kMostHoles
  Sphere bounds;  // holds the whole body; rays that miss it skip the shape

  std::optional<SurfaceHit> hit(const Ray& ray) const;
};

// Solid round bar of the given radius from one end centre to the other.
Shape bar(Vec3 from, Vec3 to, double radius);

// A bar with a round bore of innerRadius along its whole length.
Shape tube(Vec3 from, Vec3 to, double outerRadius, double innerRadius);

// A box with edges along the unit directions u, v and u x v, reaching half.x, half.y and
// half.z either side of its centre along them.
Shape box(Vec3 centre, Vec3 u, Vec3 v, Vec3 half);

// A slice of a bar about its axis: the part between the directions from and to (unit, square
// to the axis, at most half a turn apart, counter-clockwise about the axis from `from`).
Shape sector(Vec3 from, Vec3 to, double radius, Vec3 startDirection, Vec3 endDirection);

// The round bar as a convex piece, for cutting holes with.
Convex barVolume(Vec3 from, Vec3 to, double radius);
Convex boxVolume(Vec3 centre, Vec3 u, Vec3 v, Vec3 half);

// Takes away everything of the shape on the outer side of `cut`; the face left there is a
// cut face.
Shape cutAway(Shape shape, const HalfSpace& cut);

}  // namespace drawing::still
