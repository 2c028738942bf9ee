#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "steady_time.h"

namespace viewer {

// When the timer's ticks fall due. Deadlines lie on a steady grid one interval apart, so a
// tick handed out a little late does not push back the ones after it; a loop that falls
// further behind gets one tick, not a burst, and the grid starts again from then.
//
// Setting a new interval does not restart the count: the next tick falls due one new interval
// after the previous one. An interval of 0 stops the ticks; the first tick after a stop comes
// one interval after the setting.
class TickSchedule {
 public:
  TickSchedule(std::int32_t intervalMilliseconds, TimePoint now);

  void setInterval(std::int32_t milliseconds, TimePoint now);
  std::int32_t interval() const { return static_cast<std::int32_t>(interval_.count()); }

  // Whether a tick is due at `now`; a due tick is taken, so it is reported once.
  bool takeDueTick(TimePoint now);
  // When the next tick falls due; none while the ticks are stopped.
  std::optional<TimePoint> nextDeadline() const;

 private:
  bool stopped() const { return interval_.count() == 0; }

  std::chrono::milliseconds interval_;
  TimePoint previousDeadline_;  // the grid point the next deadline counts from
};

}  // namespace viewer
