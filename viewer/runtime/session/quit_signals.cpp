#include "quit_signals.h"

#include <cstdlib>

namespace viewer {
namespace {

// Ending the process is all that quitting does, and _Exit may be called from a signal handler.
extern "C" void endAsQuitDoes(int /*signal*/) { std::_Exit(EXIT_SUCCESS); }

// Takes `signal` over where it has its default action; what it had before, if taken.
std::optional<struct sigaction> endOn(int signal) {
  struct sigaction before {};
  if (sigaction(signal, nullptr, &before) != 0) return std::nullopt;
  if ((before.sa_flags & SA_SIGINFO) != 0 || before.sa_handler != SIG_DFL) return std::nullopt;
  struct sigaction ending {};
  ending.sa_handler = endAsQuitDoes;
  sigemptyset(&ending.sa_mask);
  if (sigaction(signal, &ending, nullptr) != 0) return std::nullopt;
  return before;
}

void restore(int signal, const std::optional<struct sigaction>& before) {
  if (before) sigaction(signal, &*before, nullptr);
}

}  // namespace

QuitSignals::QuitSignals()
    : interruptBefore_(endOn(SIGINT)), terminationBefore_(endOn(SIGTERM)) {}

QuitSignals::~QuitSignals() {
  restore(SIGTERM, terminationBefore_);
  restore(SIGINT, interruptBefore_);
}

}  // namespace viewer
