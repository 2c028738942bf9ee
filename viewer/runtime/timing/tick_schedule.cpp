#include "tick_schedule.h"

#include <stdexcept>

namespace viewer {
namespace {

std::chrono::milliseconds checkedInterval(std::int32_t milliseconds) {
  if (milliseconds < 0) {
    throw std::invalid_argument("timer interval below 0");
  }
  return std::chrono::milliseconds(milliseconds);
}

}  // namespace

TickSchedule::TickSchedule(std::int32_t intervalMilliseconds, TimePoint now)
    : interval_(checkedInterval(intervalMilliseconds)), previousDeadline_(now) {}

void TickSchedule::setInterval(std::int32_t milliseconds, TimePoint now) {
  const std::chrono::milliseconds interval = checkedInterval(milliseconds);
  if (stopped()) {
    previousDeadline_ = now;
  }
  interval_ = interval;
}

bool TickSchedule::takeDueTick(TimePoint now) {
  const std::optional<TimePoint> deadline = nextDeadline();
  if (!deadline || now < *deadline) {
    return false;
  }
  // Less than two intervals late the grid stays, and a tick that fell due meanwhile follows
  // at once: where the loop can wait only in whole milliseconds, that one catch-up is what
  // keeps a thousand ticks a second at a 1 ms interval. Further behind, the grid starts again
  // from now and the missed ticks are dropped.
  previousDeadline_ = now - *deadline >= 2 * interval_ ? now : *deadline;
  return true;
}

std::optional<TimePoint> TickSchedule::nextDeadline() const {
  if (stopped()) {
    return std::nullopt;
  }
  return previousDeadline_ + interval_;
}

}  // namespace viewer
