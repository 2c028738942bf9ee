#include "user_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "activated_window.h"

namespace {

TEST(UserScale, PixelsGiveTheAreasUnits) {
  struct Row {
    int px, py;
    float x, y;
  };
  const Row rows[] = {
      {0, 0, 0.0F, 0.0F},
      {999, 459, 14.690310F, 8.908420F},  // the bottom-right pixel the window shows
      {1000, 460, 14.705015F, 8.927828F},
      {1017, 769, 14.955F, 14.925F},  // the far corner of the whole area
      {-17, -769, -0.249985F, -14.925F},  // dragged above and left of the area
      {5000, 3000, 73.525074F, 58.224968F},
  };
  for (const Row& row : rows) {
    const viewer::UserPoint point = viewer::pictureAreaToUserScale(row.px, row.py);
    EXPECT_NEAR(point.x, row.x, 2e-6F) << "pixel (" << row.px << ", " << row.py << ")";
    EXPECT_NEAR(point.y, row.y, 2e-6F) << "pixel (" << row.px << ", " << row.py << ")";
  }
}

// In speed mode the interval a move sets comes from the pixel the pointer is on.
TEST(UserScale, AMoveInSpeedModeSetsTheIntervalOfItsPixel) {
  struct Row {
    int px, py;
    std::int32_t interval;
  };
  const Row rows[] = {
      {0, 0, 1},
      {999, 459, 1},       // anywhere the window shows, 1 ms
      {2362, 2596, 5},     // dragged out: 4.50000017 goes to 5; in single precision 4.5 goes to 4
      {-1017, 1538, 0},    // dragged out left: below 0.5, which stops the ticks
  };
  for (const Row& row : rows) {
    testing_support::ActivatedWindow fixture;
    const viewer::UserPoint point = viewer::pictureAreaToUserScale(row.px, row.py);
    fixture.window.OnPictureMouseMove(0, 0, point.x, point.y);
    EXPECT_EQ(fixture.runtime.intervals, std::vector<std::int32_t>{row.interval})
        << "pixel (" << row.px << ", " << row.py << ")";
  }
}

}  // namespace
