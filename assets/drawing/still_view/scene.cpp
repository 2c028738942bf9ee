/*
 * Keeps the hit with the smallest t over every shape of every part; on equal t the shape met first
 * keeps it, because the test is strictly less.
 */
#include "scene.h"

namespace drawing::still {

std::optional<SceneHit> Scene::hit(const Ray& ray) const {
  std::optional<SceneHit> nearest;
  for (const Part& part : parts) {
    for (const Shape& shape : part.shapes) {
      const std::optional<SurfaceHit> surface = shape.hit(ray);
      if (surface && (!nearest || surface->t < nearest->surface.t)) {
        nearest = SceneHit{&part, *surface};
      }
    }
  }
  return nearest;
}

}  // namespace drawing::still
