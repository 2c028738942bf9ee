#pragma once

#include <optional>
#include <string>

namespace viewer {

// Where no D-Bus session bus exists, SDL's start-up has libdbus try to launch one, which costs
// a process started and waited for and, where it succeeds, leaves a bus behind. While this
// object lives, libdbus is given an address that it refuses at once instead; it puts the
// environment back as it was when it goes. Where a session bus exists, it changes nothing.
class NoSessionBusLaunch {
 public:
  NoSessionBusLaunch();
  ~NoSessionBusLaunch();
  NoSessionBusLaunch(const NoSessionBusLaunch&) = delete;
  NoSessionBusLaunch& operator=(const NoSessionBusLaunch&) = delete;

 private:
  bool standsIn_ = false;
  std::optional<std::string> before_;  // the address variable's own value, if it had one
};

}  // namespace viewer
