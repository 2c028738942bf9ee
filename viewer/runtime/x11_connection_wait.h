#pragma once

#include <chrono>
#include <optional>

struct SDL_Window;

namespace viewer {

// Waits on the X server connection of a window with a timeout finer than SDL's whole
// milliseconds, so that a 1 ms timer is not held to waits of 1 to 2 ms.
class X11ConnectionWait {
 public:
  // None where the window is not on X11.
  static std::optional<X11ConnectionWait> of(SDL_Window* window);

  // Returns when the connection has data to read, a signal arrives, or `timeout` has passed;
  // without a timeout it waits for data or a signal alone. SDL must have pumped the events the
  // connection had already read, or they wait with it.
  void wait(std::optional<std::chrono::nanoseconds> timeout) const;

 private:
  explicit X11ConnectionWait(int fileDescriptor) : fileDescriptor_(fileDescriptor) {}

  int fileDescriptor_;
};

}  // namespace viewer
