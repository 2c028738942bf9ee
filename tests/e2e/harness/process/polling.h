#pragma once

#include <chrono>
#include <thread>

namespace e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Checks `condition` until it holds or `timeout` has passed. The tests run on shared, loaded
// machines, so they wait for what they expect to see rather than sleeping a fixed time.
template <typename Condition>
bool pollUntil(Condition condition, milliseconds timeout, milliseconds pause = milliseconds(10)) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(pause);
  }
  return true;
}

}  // namespace e2e
