#include "x11_connection_loss.h"

namespace viewer {

// Built where there is no X11: no window is on an X connection, and the Wayland library
// writes without raising SIGPIPE.
void endProgramOnLostXConnection() {}

}  // namespace viewer
