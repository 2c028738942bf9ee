/*
 * Turns an optional deadline into a whole-millisecond wait timeout, and picks the earlier of two
 * deadlines, ignoring an absent one.
 */
#include "wait_timeout.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace viewer {

int waitTimeoutMilliseconds(std::optional<TimePoint> deadline, TimePoint now) {
  if (!deadline) {
    return -1;
  }
  if (*deadline <= now) {
    return 0;
  }
  // 1.2 ms left gives 2; longer spans than int holds cap at INT_MAX.
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now).count();
  return static_cast<int>(std::min<decltype(remaining)>(remaining, INT_MAX));
}

std::optional<TimePoint> earlierDeadline(std::optional<TimePoint> a, std::optional<TimePoint> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace viewer
