/*
 * Intersects a ray with a convex solid by narrowing one entry and exit interval: the cylinder sets
 * it first, then each half-space can only raise the entry or lower the exit.
 */
#include "convex.h"

#include <cmath>
#include <limits>

namespace drawing::still {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool clipByCylinder(const Cylinder& cylinder, const Ray& ray, Span& span) {
  const Vec3 offset = across(ray.origin - cylinder.point, cylinder.axis);
  const Vec3 direction = across(ray.direction, cylinder.axis);
  const double a = dot(direction, direction);
  const double halfB = dot(offset, direction);
  const double c = dot(offset, offset) - cylinder.radius * cylinder.radius;
  if (a < 1e-12) {
    // The span keeps its infinite bounds, so the half-spaces alone limit it.
    return c <= 0;  // parallel to the axis: inside all along, or never
  }
  // The quadratic is a·t² + 2·halfB·t + c = 0, so its roots are (-halfB ± √(halfB² − a·c)) / a.
  const double discriminant = halfB * halfB - a * c;
  if (discriminant < 0) {
    return false;
  }
  const double root = std::sqrt(discriminant);
  const double t0 = (-halfB - root) / a;
  const double t1 = (-halfB + root) / a;
  span.tIn = t0;
  span.normalIn = (offset + direction * t0) / cylinder.radius;
  span.tOut = t1;
  span.normalOut = (offset + direction * t1) / cylinder.radius;
  return true;
}

bool clipByHalfSpace(const HalfSpace& half, const Ray& ray, Span& span) {
  const double approach = dot(half.normal, ray.direction);
  const double room = half.offset - dot(half.normal, ray.origin);
  // A ray parallel to the plane is wholly inside or wholly outside, by its origin's side.
  if (std::abs(approach) < 1e-12) {
    return room >= 0;
  }
  const double t = room / approach;
  // Moving against the outward normal means entering; only the entry records which face was met.
  if (approach < 0) {
    if (t > span.tIn) {
      span.tIn = t;
      span.normalIn = half.normal;
      span.faceIn = half.face;
    }
  } else if (t < span.tOut) {
    span.tOut = t;
    span.normalOut = half.normal;
  }
  // The solid is missed once the entry reaches or passes the exit.
  return span.tIn < span.tOut;
}

}  // namespace

std::optional<Span> Convex::hit(const Ray& ray) const {
  // The whole line at first, entry at minus infinity and exit at plus infinity.
  Span span{-kInfinity, {}, Face::Surface, kInfinity, {}};
  if (cylinder && !clipByCylinder(*cylinder, ray, span)) {
    return std::nullopt;
  }
  for (const HalfSpace& half : halfSpaces) {
    if (!clipByHalfSpace(half, ray, span)) {
      return std::nullopt;
    }
  }
  // A solid lying wholly behind the origin is missed; tIn stays negative when the origin is
  // inside.
  if (span.tOut <= 0) {
    return std::nullopt;
  }
  return span;
}

}  // namespace drawing::still
