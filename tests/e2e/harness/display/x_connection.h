#pragma once

#include <X11/Xlib.h>

#include <string>

namespace e2e {

// A connection to an X display, closed when this object goes. Protocol errors (a window that
// vanished while it was being read) make the call fail instead of ending the test process.
class XConnection {
 public:
  explicit XConnection(const std::string& displayName);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* display() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }

 private:
  Display* display_;
};

}  // namespace e2e
