#pragma once

#include "vec3.h"

namespace drawing::still {

// A pinhole camera: a ray through each pixel centre of the picture.
class Camera {
 public:
  // Looks from eye at target, which lands on the picture's centre; up need not be square to
  // the view, the picture's up is the part of it that is.
  Camera(Vec3 eye, Vec3 target, Vec3 up, double horizontalFovDegrees, int width, int height);

  Ray rayThrough(int x, int y) const;

 private:
  Vec3 eye_;
  Vec3 forward_;
  Vec3 right_;
  Vec3 down_;
  double unitsPerPixel_;
  double centreX_;
  double centreY_;
};

}  // namespace drawing::still
