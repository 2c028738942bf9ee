#pragma once

#include <csignal>
#include <optional>

namespace viewer {

// While the object lives, an interrupt or a termination request ends the program at once with
// the status that quitting gives, whenever it arrives: inside a handler, between taking events
// in and waiting, or in a wait without end while the ticks are stopped. Made before SDL starts,
// so that SDL, finding the signals taken, installs no handlers of its own. A signal the program
// was started with ignored stays ignored.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  // How each signal was handled before, to be put back; none where it was left alone.
  std::optional<struct sigaction> interruptBefore_;
  std::optional<struct sigaction> terminationBefore_;
};

}  // namespace viewer
