/*
 * Sends synthetic key and mouse button events to one X display through XTest. The constructor
 * refuses a server that lacks XTest. Each public method queues its events and ends with XSync,
 * which waits until the server has processed them.
 */
#include "fake_input.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// Button 1 in X's numbering is the left button.
constexpr unsigned int kLeftButton = 1;

void fakeKey(Display* display, KeyCode key, bool pressed) {
  XTestFakeKeyEvent(display, key, pressed ? True : False, CurrentTime);
}

}  // namespace

FakeInput::FakeInput(Display* display) : display_(display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) == 0) {
    throw std::runtime_error("the X server has no XTest extension");
  }
}

void FakeInput::type(KeySym character) {
  const KeyCode key = XKeysymToKeycode(display_, character);
  // A keycode of 0 means no key in the current keymap produces this keysym.
  if (key == 0) {
    throw std::runtime_error("no key types keysym " + std::to_string(character));
  }
  // The first level of a key is what it types unshifted; anything else needs Shift.
  const bool needsShift = XkbKeycodeToKeysym(display_, key, 0, 0) != character;
  // The Shift key is looked up on every call but pressed only when `needsShift` is set.
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  if (needsShift) {
    fakeKey(display_, shift, true);
  }
  fakeKey(display_, key, true);
  fakeKey(display_, key, false);
  if (needsShift) {
    fakeKey(display_, shift, false);
  }
  XSync(display_, False);
}

void FakeInput::movePointerTo(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XSync(display_, False);
}

void FakeInput::pressAndReleaseButton() {
  XTestFakeButtonEvent(display_, kLeftButton, True, CurrentTime);
  XTestFakeButtonEvent(display_, kLeftButton, False, CurrentTime);
}

void FakeInput::click() {
  pressAndReleaseButton();
  XSync(display_, False);
}

void FakeInput::doubleClick() {
  pressAndReleaseButton();
  // Both press-and-release pairs go out before a single XSync, so the server receives them back to
  // back with no pause between.
  pressAndReleaseButton();
  XSync(display_, False);
}

}  // namespace e2e
