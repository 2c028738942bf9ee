#pragma once

namespace viewer {

// From here on, losing the connection to the X server ends the program with a line naming the
// display and the reason, and exit status 1: never by the SIGPIPE of a write to a server that
// has gone, whose default action ends the program without a word, nor with Xlib's own report.
void endProgramOnLostXConnection();

}  // namespace viewer
