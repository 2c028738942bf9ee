/*
 * Point-in-shape tests on pixel centres, in screen coordinates. RoundedPolygon builds its inset
 * polygon once, with each edge parallel to a given edge and one corner radius inside it. contains
 * then accepts a point that lies inside the inset or within the radius of the inset's boundary,
 * and this rounds each corner with an arc of that radius.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawing {
namespace {

// Clamping t to 0..1 makes a point beyond either end measure to that end instead.
double distanceToSegment(Point2 p, Point2 a, Point2 b) {
  const Point2 ab = b - a;
  const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
  return length(p - (a + t * ab));
}

// Shoelace sum. Only its sign is used, to tell which way the corners wind.
double signedArea(const std::vector<Point2>& corners) {
  double area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    area += cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  return area / 2;
}

// Where the lines p + s * u and q + t * v meet.
Point2 meet(Point2 p, Point2 u, Point2 q, Point2 v) {
  // Crossing both sides of p + s*u = q + t*v with v removes t.
  const double s = cross(q - p, v) / cross(u, v);
  return p + s * u;
}

}  // namespace

bool Band::contains(Point2 p) const {
  const Point2 along = unit(end - start);
  const double t = dot(p - start, along);
  // t is the distance along the segment, kept in [0, length). The cross product is the distance
  // off the segment's line.
  return t >= 0 && t < length(end - start) && std::abs(cross(along, p - start)) < halfWidth;
}

bool Sector::contains(Point2 p) const {
  const Point2 d = p - centre;
  if (length(d) >= radius) return false;
  // Counter-clockwise on the screen is toward -y.
  double degrees = std::atan2(-d.y, d.x) * (180.0 / 3.14159265358979323846) - fromDegrees;
  // This brings the angle into [0, 360). For example, with fromDegrees 350 and span 40, a point at
  // 10 degrees gives -340, which becomes 20 and lies inside.
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0) degrees += 360.0;
  return degrees < spanDegrees;
}

bool Ellipse::contains(Point2 p) const {
  const double u = (p.x - centre.x) / halfWidth;
  const double v = (p.y - centre.y) / halfHeight;
  return u * u + v * v < 1.0;
}

RoundedPolygon::RoundedPolygon(std::vector<Point2> corners, double cornerRadius)
    : radius_(cornerRadius) {
  // Flipping the normal by the winding makes `inward` point into the polygon whichever way the
  // corners run.
  const double turn = signedArea(corners) > 0 ? 1.0 : -1.0;
  const std::size_t n = corners.size();
  std::vector<Point2> edgeStart(n);
  std::vector<Point2> edgeDirection(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point2 along = unit(corners[(i + 1) % n] - corners[i]);
    const Point2 inward = turn * Point2{-along.y, along.x};
    edgeStart[i] = corners[i] + cornerRadius * inward;
    edgeDirection[i] = along;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t before = (i + n - 1) % n;
    // Inset corner i is where the shifted edges on either side of corner i meet.
    inset_.push_back(
        meet(edgeStart[before], edgeDirection[before], edgeStart[i], edgeDirection[i]));
  }
}

bool RoundedPolygon::insideInset(Point2 p) const {
  bool anyPositive = false;
  bool anyNegative = false;
  for (std::size_t i = 0; i < inset_.size(); ++i) {
    const double side = cross(inset_[(i + 1) % inset_.size()] - inset_[i], p - inset_[i]);
    anyPositive = anyPositive || side > 0;
    anyNegative = anyNegative || side < 0;
  }
  // Convex test: the point is inside when no two edges see it on opposite sides.
  return !(anyPositive && anyNegative);
}

bool RoundedPolygon::contains(Point2 p) const {
  if (insideInset(p)) return true;
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < inset_.size(); ++i) {
    nearest = std::min(nearest, distanceToSegment(p, inset_[i], inset_[(i + 1) % inset_.size()]));
  }
  // Near a corner, the nearest boundary point is the inset corner itself, which traces the arc.
  return nearest < radius_;
}

}  // namespace drawing
