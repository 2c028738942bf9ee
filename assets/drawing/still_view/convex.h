#pragma once

#include <optional>
#include <vector>

#include "vec3.h"

namespace drawing::still {

// Which kind of face a ray met: the part's own surface, or the face the cut-away left.
enum class Face { Surface, Cut };

// The side of a plane that holds dot(normal, p) <= offset; the normal points out of it.
struct HalfSpace {
  Vec3 normal;
  double offset = 0;
  Face face = Face::Surface;

  static HalfSpace below(Vec3 point, Vec3 outward, Face face = Face::Surface) {
    return {outward, dot(outward, point), face};
  }
};

// The inside of an endless round cylinder.
struct Cylinder {
  Vec3 point;  // on the axis
  Vec3 axis;   // unit length
  double radius = 0;
};

// Where a ray enters and leaves a solid, with the surface normals there.
struct Span {
  double tIn = 0;
  Vec3 normalIn;
  Face faceIn = Face::Surface;
  double tOut = 0;
  Vec3 normalOut;
};

// A convex solid: the common part of at most one cylinder and any number of half-spaces.
struct Convex {
  std::optional<Cylinder> cylinder;
  std::vector<HalfSpace> halfSpaces;

  std::optional<Span> hit(const Ray& ray) const;
};

}  // namespace drawing::still
