#include "x_connection.h"

#include <stdexcept>

namespace e2e {
namespace {

// Xlib's default handler exits the process on any protocol error.
int ignoreProtocolError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

XConnection::XConnection(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {
  if (display_ == nullptr) {
    throw std::runtime_error("cannot open X display " + displayName);
  }
  XSetErrorHandler(ignoreProtocolError);
}

XConnection::~XConnection() { XCloseDisplay(display_); }

}  // namespace e2e
