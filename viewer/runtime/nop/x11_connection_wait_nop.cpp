#include <stdexcept>

#include "x11_connection_wait.h"

namespace viewer {

// Built where there is no X11: no window is on an X connection, and the loop waits in SDL.
std::optional<X11ConnectionWait> X11ConnectionWait::of(SDL_Window* /*window*/) {
  return std::nullopt;
}

bool X11ConnectionWait::waitForEvents(std::optional<std::chrono::nanoseconds> /*timeout*/) const {
  throw std::logic_error("no X connection to wait on");
}

}  // namespace viewer
