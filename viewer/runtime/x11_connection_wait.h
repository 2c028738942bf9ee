#pragma once

#include <chrono>
#include <optional>

struct SDL_Window;
struct _XDisplay;

namespace viewer {

// Waits for events on the X server connection of a window, with a timeout finer than SDL's
// whole milliseconds, so that a 1 ms timer is not held to waits of 1 to 2 ms; and tells whether
// any arrived, so that SDL is asked to take events in only when there are some.
class X11ConnectionWait {
 public:
  // None where the window is not on X11.
  static std::optional<X11ConnectionWait> of(SDL_Window* window);

  // Whether events wait to be taken in: already read and queued by Xlib, or unread at the
  // connection (which includes its closing). Waits for them until `timeout` has passed, or
  // without end when there is none; a signal that interrupts the wait ends it early, with
  // false.
  bool waitForEvents(std::optional<std::chrono::nanoseconds> timeout) const;

 private:
  X11ConnectionWait(_XDisplay* display, int fileDescriptor)
      : display_(display), fileDescriptor_(fileDescriptor) {}

  _XDisplay* display_;
  int fileDescriptor_;
};

}  // namespace viewer
