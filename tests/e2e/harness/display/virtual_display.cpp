#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace e2e {
namespace {

constexpr const char* kServerPath = "/usr/bin/Xvfb";
constexpr std::chrono::milliseconds kStartTimeout(30000);

class Pipe {
 public:
  Pipe() {
    if (pipe2(ends_, O_CLOEXEC) != 0) {
      throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    }
  }
  ~Pipe() {
    closeWriteEnd();
    close(ends_[0]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int readEnd() const { return ends_[0]; }
  int writeEnd() const { return ends_[1]; }
  void closeWriteEnd() {
    if (ends_[1] >= 0) {
      close(ends_[1]);
      ends_[1] = -1;
    }
  }

 private:
  int ends_[2] = {-1, -1};
};

// Xvfb writes the display number it took, then a newline, once it accepts connections.
std::string readDisplayName(int descriptor) {
  std::string name(1, ':');
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{descriptor, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) {
      continue;
    }
    char c = 0;
    if (read(descriptor, &c, 1) != 1) {
      break;  // the server ended before it was ready
    }
    if (c == '\n') {
      return name;
    }
    name += c;
  }
  throw std::runtime_error("Xvfb did not start");
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) : width_(width), height_(height) {
  Pipe ready;
  Command command;
  command.arguments = {kServerPath,
                       "-displayfd",
                       std::to_string(ready.writeEnd()),
                       "-screen",
                       "0",
                       std::to_string(width) + "x" + std::to_string(height) + "x24",
                       "-nolisten",
                       "tcp"};
  command.inheritedDescriptors = {ready.writeEnd()};
  command.discardOutput = true;  // its warnings about keymaps and fonts only bury test output
  server_ = std::make_unique<ChildProcess>(command);
  ready.closeWriteEnd();  // so that the read ends when the server does
  name_ = readDisplayName(ready.readEnd());
}

}  // namespace e2e
