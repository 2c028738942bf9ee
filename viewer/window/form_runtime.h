#pragma once

#include <cstdint>

namespace viewer {

// A picture that an image holder holds. The window only passes references around; what a
// picture is inside belongs to the runtime.
class Picture;
using PictureRef = const Picture*;

// What the window's logic asks of the runtime that hosts it: the picture area, the image
// holders, the timer, yielding to pending events, and quitting.
class FormRuntime {
 public:
  virtual ~FormRuntime() = default;

  // Hidden, the picture area shows nothing and receives no key or mouse event; the timer
  // keeps ticking.
  virtual void setPictureAreaVisible(bool visible) = 0;
  // The picture area keeps the reference and shows the picture unscaled from its top-left.
  virtual void setPictureAreaPicture(PictureRef picture) = 0;
  // The picture that image holder `holder` (0 to 20) holds: the picture itself, not a copy.
  virtual PictureRef holderPicture(int holder) = 0;
  // Milliseconds between ticks; 0 stops the ticks.
  virtual void setTimerInterval(std::int32_t milliseconds) = 0;
  // Runs every event already waiting, then returns.
  virtual void yieldToPendingEvents() = 0;
  // Ends the program at once; no clean-up step runs.
  [[noreturn]] virtual void quit() = 0;
};

}  // namespace viewer
