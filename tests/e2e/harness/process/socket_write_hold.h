#pragma once

#include <sys/types.h>

#include "polling.h"

namespace e2e {

// Holds a running program (a child of this process) at the start of its next system call that
// writes to a socket the way libxcb does, writev or sendmsg, until this object goes; then the
// call goes on. Whatever happens to the socket meanwhile meets the write itself, as it would
// were it to happen at that moment.
class SocketWriteHold {
 public:
  // Throws if the program ends, or makes no such call within `timeout`.
  SocketWriteHold(pid_t pid, milliseconds timeout);
  ~SocketWriteHold();
  SocketWriteHold(const SocketWriteHold&) = delete;
  SocketWriteHold& operator=(const SocketWriteHold&) = delete;

 private:
  void stopAtNextSocketWrite(milliseconds timeout);

  pid_t pid_;
};

}  // namespace e2e
