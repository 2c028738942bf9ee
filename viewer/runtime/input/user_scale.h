#pragma once

namespace viewer {

// A point in the picture area's user scale: 0 at its top-left, 14.955 units across and
// 14.925 down its whole inside.
struct UserPoint {
  float x;
  float y;
};

// The user-scale point of a pixel position relative to the picture area's top-left; positions
// outside the area, negative ones included, give points outside the scale's range.
UserPoint pictureAreaToUserScale(int pixelX, int pixelY);

}  // namespace viewer
