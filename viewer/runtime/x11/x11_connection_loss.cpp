#include "x11_connection_loss.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace viewer {
namespace {

// How the connection ended. A server that has gone shows as a write that fails with EPIPE or
// ECONNRESET, or as a read that finds the end of the stream, which leaves EAGAIN behind.
const char* reasonOfLoss(int error) {
  if (error == 0 || error == EPIPE || error == ECONNRESET || error == EAGAIN) {
    return "the server closed it";
  }
  return std::strerror(error);
}

// Xlib ends the program itself should this return, so it ends it here, as quitting does,
// without unwinding through Xlib and SDL.
int reportLostConnection(Display* display) {
  const char* reason = reasonOfLoss(errno);
  std::fprintf(stderr, "varnok: lost the connection to the X display \"%s\": %s\n",
               DisplayString(display), reason);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void endProgramOnLostXConnection() {
  // The connection's writes then fail with EPIPE, which Xlib reports to the handler below.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  XSetIOErrorHandler(reportLostConnection);
}

}  // namespace viewer
