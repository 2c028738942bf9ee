#pragma once

namespace viewer {

enum class PictureClick { kNone, kClick, kDoubleClick };

// Turns presses and releases of the mouse button over the picture area into Click and
// DblClick: a press and its release make a Click; the second press of a double-click makes a
// DblClick at once, and its release makes no second Click.
class ClickSequence {
 public:
  // `clickCount` counts presses in quick succession at one place (1, 2, 3, ...); every
  // second one completes a double-click.
  PictureClick press(int clickCount);
  PictureClick release(bool overPictureArea);

 private:
  bool pressAwaitingRelease_ = false;
};

}  // namespace viewer
