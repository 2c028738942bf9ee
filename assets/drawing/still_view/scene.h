#pragma once

#include <optional>
#include <vector>

#include "material.h"
#include "shape.h"

namespace drawing::still {

// One part of the mechanism: its shapes and how its surfaces and cut faces are coloured.
struct Part {
  Material surface;
  Material cutFace;
  std::vector<Shape> shapes;
};

// What a ray sees first.
struct SceneHit {
  const Part* part = nullptr;
  SurfaceHit surface;
};

struct Scene {
  std::vector<Part> parts;
  Vec3 towardLight;  // unit; the light is directional

  std::optional<SceneHit> hit(const Ray& ray) const;
};

}  // namespace drawing::still
