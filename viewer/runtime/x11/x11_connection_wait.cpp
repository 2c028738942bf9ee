#include "x11_connection_wait.h"

#include <poll.h>

#include <cerrno>
#include <system_error>

#include "x11_window.h"

namespace viewer {

std::optional<X11ConnectionWait> X11ConnectionWait::of(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return std::nullopt;
  return X11ConnectionWait(x11->display, ConnectionNumber(x11->display));
}

bool X11ConnectionWait::waitForEvents(std::optional<std::chrono::nanoseconds> timeout) const {
  // Events that a reply's round trip brought along sit in Xlib's queue, and the connection
  // does not show them; asking costs no read.
  if (XEventsQueued(display_, QueuedAlready) > 0) return true;
  pollfd connection{fileDescriptor_, POLLIN, 0};
  timespec limit{};
  if (timeout) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*timeout);
    limit.tv_sec = static_cast<time_t>(seconds.count());
    limit.tv_nsec = static_cast<long>((*timeout - seconds).count());
  }
  const int ready = ppoll(&connection, 1, timeout ? &limit : nullptr, nullptr);
  if (ready < 0 && errno != EINTR) {
    throw std::system_error(errno, std::generic_category(), "ppoll on the X connection");
  }
  return ready > 0;
}

}  // namespace viewer
