#pragma once

#include <cmath>

namespace drawing::still {

// A point or direction of the model, in the side sections' pixel units.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
};

constexpr Vec3 operator*(double s, Vec3 v) { return v * s; }

constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(Vec3 v) { return std::sqrt(dot(v, v)); }

inline Vec3 unit(Vec3 v) { return v / length(v); }

// The part of v square to the unit direction axis.
constexpr Vec3 across(Vec3 v, Vec3 axis) { return v - axis * dot(v, axis); }

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length

  constexpr Vec3 at(double t) const { return origin + direction * t; }
};

}  // namespace drawing::still
