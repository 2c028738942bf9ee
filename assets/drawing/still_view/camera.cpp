/*
 * Builds a view frame from eye, target and up, then turns each pixel into a ray from the eye
 * through that pixel's centre.
 */
#include "camera.h"

#include <cmath>
#include <numbers>

namespace drawing::still {

Camera::Camera(Vec3 eye, Vec3 target, Vec3 up, double horizontalFovDegrees, int width,
               int height)
    : eye_(eye),
      forward_(unit(target - eye)),
      right_(unit(cross(forward_, up))),
      down_(cross(forward_, right_)),
      unitsPerPixel_(2 * std::tan(horizontalFovDegrees * std::numbers::pi / 360) / width),
      centreX_(width / 2.0),
      centreY_(height / 2.0) {}

Ray Camera::rayThrough(int x, int y) const {
  const double across = (x + 0.5 - centreX_) * unitsPerPixel_;
  const double downward = (y + 0.5 - centreY_) * unitsPerPixel_;
  return {eye_, unit(forward_ + right_ * across + down_ * downward)};
}

}  // namespace drawing::still
