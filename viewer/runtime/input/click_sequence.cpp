/*
 * Keeps one flag between a press and its release to tell a Click from a DblClick.
 */
#include "click_sequence.h"

namespace viewer {

PictureClick ClickSequence::press(int clickCount) {
  // Counts 2 and 4 give a DblClick at once; counts 1 and 3 wait for their release.
  const bool completesDoubleClick = clickCount > 0 && clickCount % 2 == 0;
  pressAwaitingRelease_ = !completesDoubleClick;
  return completesDoubleClick ? PictureClick::kDoubleClick : PictureClick::kNone;
}

PictureClick ClickSequence::release(bool overPictureArea) {
  const bool clicked = pressAwaitingRelease_ && overPictureArea;
  pressAwaitingRelease_ = false;
  return clicked ? PictureClick::kClick : PictureClick::kNone;
}

}  // namespace viewer
