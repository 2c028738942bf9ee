#pragma once

#include <vector>

#include "animation_window.h"
#include "fake_runtime.h"

namespace testing_support {

// A window that has been activated on a fake runtime, with the call log cleared.
struct ActivatedWindow {
  ActivatedWindow() {
    window.OnActivate();
    runtime.calls.clear();
    runtime.picturesGiven = 0;
  }

  // Sets the motion state a tick will find.
  void setMotion(int position, int command, int backward, int forward) {
    window.l = static_cast<std::int16_t>(position);
    window.n = static_cast<std::int16_t>(command);
    window.m = static_cast<std::int16_t>(backward);
    window.mm = static_cast<std::int16_t>(forward);
  }

  // Runs `count` ticks and returns the entry each of them showed.
  std::vector<int> entriesShownByTicks(int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
      window.OnTimerTick();
      shown.push_back(runtime.shownHolder());
    }
    return shown;
  }

  FakeRuntime runtime;
  viewer::AnimationWindow window{runtime};
};

}  // namespace testing_support
