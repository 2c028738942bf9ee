/*
 * Seizes a child with ptrace, interrupts it, then resumes it from one system call stop to the next
 * until it is entering writev or sendmsg, where it stays stopped; the destructor detaches, letting
 * that call run.
 */
#include "socket_write_hold.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

constexpr int kSyscallStop = SIGTRAP | 0x80;  // as PTRACE_O_TRACESYSGOOD marks it

void trace(enum __ptrace_request request, pid_t pid, void* address, long data) {
  if (ptrace(request, pid, address, data) == -1) {
    throw std::runtime_error(std::string("ptrace failed: ") + std::strerror(errno));
  }
}

// The next stop of the traced program.
int nextStop(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, __WALL) != pid) {
    throw std::runtime_error(std::string("waitpid failed: ") + std::strerror(errno));
  }
  if (!WIFSTOPPED(status)) {
    throw std::runtime_error("the program ended before it wrote to a socket");
  }
  return status;
}

bool isSocketWriteEntry(pid_t pid) {
  __ptrace_syscall_info info{};
  // The kernel takes the buffer size in the address argument; op tells entry stops from exit
  // stops, which both report kSyscallStop.
  trace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info),
        reinterpret_cast<long>(&info));
  return info.op == PTRACE_SYSCALL_INFO_ENTRY &&
         (info.entry.nr == SYS_writev || info.entry.nr == SYS_sendmsg);
}

}  // namespace

SocketWriteHold::SocketWriteHold(pid_t pid, milliseconds timeout) : pid_(pid) {
  // Seizing does not stop the program; the interrupt in stopAtNextSocketWrite does.
  trace(PTRACE_SEIZE, pid_, nullptr, PTRACE_O_TRACESYSGOOD);
  try {
    stopAtNextSocketWrite(timeout);
  } catch (...) {
    // Detached on failure so the program is not left traced once this throws.
    ptrace(PTRACE_DETACH, pid_, nullptr, 0);
    throw;
  }
}

SocketWriteHold::~SocketWriteHold() { ptrace(PTRACE_DETACH, pid_, nullptr, 0); }

void SocketWriteHold::stopAtNextSocketWrite(milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  trace(PTRACE_INTERRUPT, pid_, nullptr, 0);
  int status = nextStop(pid_);
  for (;;) {
    int signal = 0;  // a signal the program was about to receive, passed on
    if (WSTOPSIG(status) == kSyscallStop) {
      if (isSocketWriteEntry(pid_)) {
        return;
      }
    } else if (status >> 16 == 0) {
      signal = WSTOPSIG(status);
    }
    // The deadline is checked only when the program stops.
    if (Clock::now() >= deadline) {
      throw std::runtime_error("the program wrote to no socket in time");
    }
    trace(PTRACE_SYSCALL, pid_, nullptr, signal);
    status = nextStop(pid_);
  }
}

}  // namespace e2e
