#pragma once

#include <cstdint>

namespace viewer {

// The events the runtime hands to the window, one at a time on the one thread.
class FormEvents {
 public:
  virtual ~FormEvents() = default;

  virtual void onActivate() = 0;  // once, at the window's first showing
  virtual void onTimerTick() = 0;
  virtual void onPictureKeyPress(std::int16_t characterCode) = 0;
  virtual void onPictureClick() = 0;
  virtual void onPictureDoubleClick() = 0;
  // x and y in the picture area's user scale.
  virtual void onPictureMouseMove(float x, float y) = 0;
};

}  // namespace viewer
