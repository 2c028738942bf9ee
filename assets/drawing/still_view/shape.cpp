/*
 * Intersects rays with shapes made of a convex body minus convex holes, and builds those shapes
 * from cylinders and half-spaces. Shape::hit rejects rays that miss the bounding sphere, takes
 * where the ray enters the body, then moves that entry past any hole it lies in.
 */
#include "shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace drawing::still {

bool Sphere::meets(const Ray& ray) const {
  const Vec3 toCentre = centre - ray.origin;
  // along is how far along the ray the point nearest the centre lies, and missSquared is the
  // squared distance from the centre to the ray's line. With centre (0,0,10), origin at zero,
  // direction +z and radius 1, along is 10 and missSquared is 0, so the ray meets the sphere.
  const double along = dot(toCentre, ray.direction);
  const double missSquared = dot(toCentre, toCentre) - along * along;
  return missSquared <= radius * radius && (along >= 0 || dot(toCentre, toCentre) <= radius * radius);
}

std::optional<SurfaceHit> Shape::hit(const Ray& ray) const {
  if (!bounds.meets(ray)) {
    return std::nullopt;
  }
  const std::optional<Span> solid = body.hit(ray);
  // An entry at or behind the origin counts as no hit, so a ray starting inside the body sees
  // nothing of it.
  if (!solid || solid->tIn <= 0) {
    return std::nullopt;
  }
  SurfaceHit first{solid->tIn, solid->normalIn, solid->faceIn};
  if (holes.size() > kMostHoles) {
    throw std::length_error("a shape has more holes than it can track");
  }
  std::array<std::optional<Span>, kMostHoles> gaps;  // each hole met once per ray
  std::transform(holes.begin(), holes.end(), gaps.begin(),
                 [&ray](const Convex& hole) { return hole.hit(ray); });
  // Step past every hole the entry point lies in; a hole's far wall is an inner surface.
  for (bool moved = true; moved;) {
    moved = false;
    for (const std::optional<Span>& gap : gaps) {
      if (gap && gap->tIn <= first.t && first.t < gap->tOut) {
        // The hole's exit normal points into the solid, so it is negated to face back toward the
        // ray.
        first = {gap->tOut, -gap->normalOut, Face::Surface};
        moved = true;
      }
    }
  }
  // The holes have carried the entry to or past the body's exit, so the ray goes clean through.
  if (first.t >= solid->tOut) {
    return std::nullopt;
  }
  return first;
}

Convex barVolume(Vec3 from, Vec3 to, double radius) {
  const Vec3 axis = unit(to - from);
  return {Cylinder{from, axis, radius},
          {HalfSpace::below(to, axis), HalfSpace::below(from, -axis)}};
}

Convex boxVolume(Vec3 centre, Vec3 u, Vec3 v, Vec3 half) {
  const Vec3 w = cross(u, v);
  return {std::nullopt,
          {HalfSpace::below(centre + u * half.x, u), HalfSpace::below(centre - u * half.x, -u),
           HalfSpace::below(centre + v * half.y, v), HalfSpace::below(centre - v * half.y, -v),
           HalfSpace::below(centre + w * half.z, w), HalfSpace::below(centre - w * half.z, -w)}};
}

namespace {

Sphere barBounds(Vec3 from, Vec3 to, double radius) {
  const double halfLength = length(to - from) / 2;
  // Half the diagonal of the bar's length and radius; a bar of length 6 and radius 4 gets radius
  // sqrt(9 + 16) = 5.
  return {(from + to) / 2, std::sqrt(halfLength * halfLength + radius * radius)};
}

}  // namespace

Shape bar(Vec3 from, Vec3 to, double radius) {
  return {barVolume(from, to, radius), {}, barBounds(from, to, radius)};
}

Shape tube(Vec3 from, Vec3 to, double outerRadius, double innerRadius) {
  // The bore reaches a little past both ends so that no skin is left across them.
  const Vec3 overshoot = unit(to - from);
  return {barVolume(from, to, outerRadius),
          {barVolume(from - overshoot, to + overshoot, innerRadius)},
          barBounds(from, to, outerRadius)};
}

Shape box(Vec3 centre, Vec3 u, Vec3 v, Vec3 half) {
  // length(half) is the distance from the centre to a corner; a half of (3, 4, 0) gives 5.
  return {boxVolume(centre, u, v, half), {}, {centre, length(half)}};
}

Shape sector(Vec3 from, Vec3 to, double radius, Vec3 startDirection, Vec3 endDirection) {
  Shape slice = bar(from, to, radius);
  const Vec3 axis = unit(to - from);
  // Each straight edge keeps the side toward the other edge.
  slice.body.halfSpaces.push_back(HalfSpace::below(from, cross(startDirection, axis)));
  slice.body.halfSpaces.push_back(HalfSpace::below(from, cross(axis, endDirection)));
  return slice;
}

Shape cutAway(Shape shape, const HalfSpace& cut) {
  // The cut's plane is kept but marked as a cut face, so the renderer colours it as one.
  shape.body.halfSpaces.push_back({cut.normal, cut.offset, Face::Cut});
  return shape;
}

}  // namespace drawing::still
