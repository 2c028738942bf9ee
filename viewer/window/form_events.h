#pragma once

#include <cstdint>

namespace viewer {

// The events the runtime hands to the window, one at a time on the one thread, under the
// names of the window's handlers.
class FormEvents {
 public:
  virtual ~FormEvents() = default;

  virtual void OnActivate() = 0;  // once, at the window's first showing
  virtual void OnTimerTick() = 0;
  // The code of one typed character; Esc is 27.
  virtual void OnPictureKeyPress(std::int16_t KeyAscii) = 0;
  virtual void OnPictureClick() = 0;
  virtual void OnPictureDoubleClick() = 0;
  // `Button` and `Shift` are the buttons held and the shift keys down (1 left, 2 right,
  // 4 middle; 1 Shift, 2 Ctrl, 4 Alt); x and y are in the picture area's user scale.
  virtual void OnPictureMouseMove(int Button, int Shift, float X, float Y) = 0;
};

}  // namespace viewer
