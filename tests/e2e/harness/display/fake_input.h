#pragma once

#include <X11/Xlib.h>

namespace e2e {

// Keys and mouse as a user would give them, through the XTest extension: the X server makes
// the events, so the program receives them exactly as from real devices.
class FakeInput {
 public:
  explicit FakeInput(Display* display);

  // Presses and releases the key that types `character`, with Shift where the keymap needs it.
  void type(KeySym character);
  // Screen coordinates; each call is one move of the pointer, however far.
  void movePointerTo(int x, int y);
  void click();
  void doubleClick();

 private:
  void pressAndReleaseButton();

  Display* display_;
};

}  // namespace e2e
