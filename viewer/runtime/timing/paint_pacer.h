#pragma once

#include <chrono>
#include <optional>

#include "steady_time.h"

namespace viewer {

// When to paint the window: once something has changed what it should show, and at most once
// per display refresh, so a picture set by a tick is on screen within one refresh while ticks
// faster than the display paint only the pictures it can show.
class PaintPacer {
 public:
  explicit PaintPacer(std::chrono::nanoseconds refreshPeriod) : refreshPeriod_(refreshPeriod) {}

  void requestPaint() { requested_ = true; }
  bool paintDue(TimePoint now) const;
  void painted(TimePoint now);
  // When a requested paint falls due; none while nothing is requested.
  std::optional<TimePoint> nextDeadline() const;

 private:
  std::chrono::nanoseconds refreshPeriod_;
  bool requested_ = false;
  std::optional<TimePoint> lastPaint_;
};

}  // namespace viewer
