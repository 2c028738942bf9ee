#include "user_scale.h"

#include "window_design.h"

namespace viewer {

UserPoint pictureAreaToUserScale(int pixelX, int pixelY) {
  // Formed in double precision, then rounded once to the single precision the handlers take.
  const double x = pixelX * kPictureAreaScaleWidth / kPictureAreaWidth;
  const double y = pixelY * kPictureAreaScaleHeight / kPictureAreaHeight;
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace viewer
