#pragma once

#include <vector>

#include "vec2.h"

namespace drawing {

// The shapes of the side section. A pixel belongs to a shape when its centre lies strictly
// inside it; a ring takes the pixels on its inner circle, so a disc and the ring around it
// share none.

// Whole columns left..right and rows top..bottom, both ends included.
struct Box {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool contains(Point2 p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
};

struct Disc {
  Point2 centre;
  double radius = 0;
  bool contains(Point2 p) const { return length(p - centre) < radius; }
};

struct Ring {
  Point2 centre;
  double inner = 0;
  double outer = 0;
  bool contains(Point2 p) const {
    const double r = length(p - centre);
    return r >= inner && r < outer;
  }
};

// The strip reaching halfWidth either side of the segment from start to end, cut square at
// both ends.
struct Band {
  Point2 start;
  Point2 end;
  double halfWidth = 0;
  bool contains(Point2 p) const;
};

// The part of a disc between two directions: from `fromDegrees` counter-clockwise on the screen
// through `spanDegrees`.
struct Sector {
  Point2 centre;
  double radius = 0;
  double fromDegrees = 0;
  double spanDegrees = 0;
  bool contains(Point2 p) const;
};

struct Ellipse {
  Point2 centre;
  double halfWidth = 0;
  double halfHeight = 0;
  bool contains(Point2 p) const;
};

// A convex polygon whose corners are rounded off with circles of `cornerRadius`; the straight
// edges stay where the corners put them.
class RoundedPolygon {
 public:
  RoundedPolygon(std::vector<Point2> corners, double cornerRadius);
  bool contains(Point2 p) const;

 private:
  bool insideInset(Point2 p) const;

  std::vector<Point2> inset_;  // the polygon moved inward by the radius, corner by corner
  double radius_;
};

}  // namespace drawing
