#pragma once

#include <cmath>

namespace drawing {

// A point or a direction in picture coordinates: x to the right, y down, in pixels.
struct Point2 {
  double x = 0;
  double y = 0;

  friend Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Point2 operator*(double k, Point2 a) { return {k * a.x, k * a.y}; }
};

inline double dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counter-clockwise of a as seen on the screen (y down).
inline double cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
inline double length(Point2 a) { return std::sqrt(dot(a, a)); }
inline Point2 unit(Point2 a) { return (1.0 / length(a)) * a; }

// The unit direction at `degrees`, counted counter-clockwise on the screen from +x.
inline Point2 directionOnScreen(double degrees) {
  const double radians = degrees * (3.14159265358979323846 / 180.0);
  return {std::cos(radians), -std::sin(radians)};
}

}  // namespace drawing
